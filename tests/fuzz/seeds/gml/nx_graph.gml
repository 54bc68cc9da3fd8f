graph [
  node [
    id 0
    label "Kopi &#34;Tubruk&#34;"
    graphics [
      x 1.5
      y -2.25
    ]
  ]
  node [
    id 1
    label "R&#38;D"
    graphics [
      x 4.0
      y 0.0
    ]
  ]
  node [
    id 2
    label "Caf&#233;"
    graphics [
      x 0.0
      y 3.0
    ]
  ]
  edge [
    source 0
    target 1
  ]
  edge [
    source 1
    target 2
  ]
]
