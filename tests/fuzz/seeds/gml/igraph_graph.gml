Creator "igraph version 0.10.2 Tue Dec 15 18:11:08 2026"
Version 1
graph
[
  directed 0
  node
  [
    id 0
    name "Ani"
  ]
  node
  [
    id 1
    name "Budi"
  ]
  node
  [
    id 2
    name "Citra &quot;Cici&quot;"
  ]
  node
  [
    id 3
    name "Dewi"
  ]
  edge
  [
    source 1
    target 0
  ]
  edge
  [
    source 2
    target 1
  ]
  edge
  [
    source 2
    target 0
  ]
  edge
  [
    source 3
    target 2
  ]
]
