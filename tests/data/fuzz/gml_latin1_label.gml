graph [
  node [ id 0 label "Kopi ¦ Tubruk" graphics [ x 1 y 2 ] ]
  node [ id 1 label "Café" graphics [ x 3 y 2 ] ]
  edge [ source 0 target 1 ]
]
