#!/usr/bin/python3
"""Writes the seeds of the fuzz targets that come from other programs
(run once, with Debian's python3-networkx and python3-pydot):

  dot/pydot_roads.dot        pydot: labels with quotes and \\n, an edge
                             attribute, a cluster with a pos
  dot/nx_roles.dot           NetworkX through pydot: a strict graph with
                             pos and role
  graphml/nx_directed.graphml  NetworkX: a directed graph, labels with XML
                             characters, whole and fractional x, y, roles
  json/nx_cycle_edges.json   NetworkX node_link_data with "edges", integer ids
  json/nx_tuple_ids.json     NetworkX node_link_data with list and float ids
  csv/nx_edgelist.csv        NetworkX write_edgelist with commas
  csv/spreadsheet.csv        Python's csv module: CR LF, quoted fields, a
                             weight column, a lone vertex, a line end in a name

The other seeds: the Graphviz examples (dot/*.dot from graphviz-doc's
examples/graphs), tests/data's NetworkX files, and small files by hand.
"""
import csv
import json
import sys

import networkx as nx
import pydot

out = sys.argv[1] if len(sys.argv) > 1 else "tests/fuzz/seeds"

g = pydot.Dot("roads", graph_type="graph")
for name, label in [("a", "Bogor"), ("b", 'Depok "baru"'), ("c", "Jakarta\\nPusat")]:
    g.add_node(pydot.Node(name, label=label))
g.add_edge(pydot.Edge("a", "b", weight=3))
g.add_edge(pydot.Edge("b", "c"))
s = pydot.Subgraph("cluster_x")
s.add_node(pydot.Node("d", pos='"72,-36!"'))
g.add_subgraph(s)
g.write_raw(f"{out}/dot/pydot_roads.dot")

h = nx.Graph()
h.add_node("s", pos='"0,0!"', role="start")
h.add_node("t", pos='"72,-108!"', role="finish")
h.add_node("m", pos='"36,-36!"', label="tengah")
h.add_edges_from([("s", "m"), ("m", "t")])
nx.nx_pydot.write_dot(h, f"{out}/dot/nx_roles.dot")

d = nx.DiGraph()
d.add_node(1, label="Ani", x=0, y=0, role="start")
d.add_node(2, label="Budi & <Cici>", x=2, y=1)
d.add_node(3, x=1.5, y=-2.25, role="finish")
d.add_edge(1, 2, weight=0.5)
d.add_edge(2, 3)
d.add_edge(3, 1)
nx.write_graphml(d, f"{out}/graphml/nx_directed.graphml")

k = nx.cycle_graph(5)
for i in k.nodes:
    k.nodes[i]["x"] = i
    k.nodes[i]["y"] = -i
k.nodes[0]["role"] = "start"
k.nodes[3]["role"] = "finish"
with open(f"{out}/json/nx_cycle_edges.json", "w") as f:
    json.dump(nx.node_link_data(k, link="edges"), f)
t = nx.Graph()
t.add_edges_from([(("a", 1), ("b", 2)), (("b", 2), "c")])
t.add_node(3.5)
with open(f"{out}/json/nx_tuple_ids.json", "w") as f:
    json.dump(nx.node_link_data(t), f)

people = ["Valjean", "Javert", "Fantine", "Cosette", "Marius", "Thenardier"]
e = nx.Graph(sorted(tuple(sorted(pair)) for pair in nx.les_miserables_graph().subgraph(people).edges()))
nx.write_edgelist(e, f"{out}/csv/nx_edgelist.csv", delimiter=",", data=False)
with open(f"{out}/csv/spreadsheet.csv", "w", newline="") as f:
    w = csv.writer(f)
    w.writerow(["Source", "Target", "weight"])
    w.writerow(["Ani", "Budi", 1])
    w.writerow(["Budi", 'Citra, "Cici"', 2])
    w.writerow(["Dewi"])
    w.writerow(["multi\nline", "Ani", 3])

print("NetworkX", nx.__version__, "pydot", pydot.__version__)
