#!/usr/bin/env python3
"""Writes the NetworkX fixtures of the format tests (run once, with NetworkX 3):

  nx_plain.graphml      the Petersen graph, integer nodes, no attributes
  nx_positions.graphml  a small named graph with float x, y (a circle)
  nx_cells.graphml      named nodes with whole-number x, y and a role
  nx_nodelink.json      node_link_data of a named graph (edges under "links")
  nx_directed.graphml   a DiGraph with opposite arcs, edge labels and weights
  nx_names.graphml      nodes with a "name" attribute, one with a "label" too
  nx_nodelink_directed.json  node_link_data with its defaults ("edges") of
                        a DiGraph with opposite arcs, edge labels and weights
"""
import json
import math
import sys

import networkx as nx

out = sys.argv[1] if len(sys.argv) > 1 else "."

nx.write_graphml(nx.petersen_graph(), f"{out}/nx_plain.graphml")

g = nx.Graph()
g.add_edges_from([("Bogor", "Depok"), ("Depok", "Jakarta"), ("Jakarta", "Bekasi"), ("Jakarta", "Tangerang")])
for i, name in enumerate(g.nodes):
    angle = 2 * math.pi * i / g.number_of_nodes()
    g.nodes[name]["x"] = round(math.cos(angle), 6)
    g.nodes[name]["y"] = round(math.sin(angle), 6)
nx.write_graphml(g, f"{out}/nx_positions.graphml")

c = nx.Graph()
c.add_node("a", x=0, y=0, role="start")
c.add_node("b", x=3, y=-2)
c.add_node("c", x=-4, y=5, role="finish")
c.add_edges_from([("a", "b"), ("b", "c")])
nx.write_graphml(c, f"{out}/nx_cells.graphml")

n = nx.Graph()
n.add_edges_from([("Ani", "Budi"), ("Budi", "Citra, \"Cici\""), ("Ani", "Dewi")])
n.add_node("Eka")
with open(f"{out}/nx_nodelink.json", "w") as f:
    json.dump(nx.node_link_data(n, edges="links"), f, indent=1)

d = nx.DiGraph()
d.add_edge("Ani", "Budi", weight=2.5)
d.add_edge("Budi", "Ani", weight=1.0)
d.add_edge("Budi", "Citra", label="jalan tol")
d.add_edge("Citra", "Dewi")
nx.write_graphml(d, f"{out}/nx_directed.graphml")

m = nx.Graph()
m.add_node(1, name="Bandung")
m.add_node(2, name="Cimahi")
m.add_node(3, name="Garut", label="Kota Garut")
m.add_edges_from([(1, 2), (2, 3)])
nx.write_graphml(m, f"{out}/nx_names.graphml")

with open(f"{out}/nx_nodelink_directed.json", "w") as f:
    json.dump(nx.node_link_data(d), f, indent=1)

print("NetworkX", nx.__version__)
