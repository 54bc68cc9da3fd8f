#!/usr/bin/env python3
"""Writes the NetworkX fixtures of the format tests (run once, with NetworkX 3):

  nx_plain.graphml      the Petersen graph, integer nodes, no attributes
  nx_positions.graphml  a small named graph with float x, y (a circle)
  nx_cells.graphml      named nodes with whole-number x, y and a role
  nx_nodelink.json      node_link_data of a named graph (edges under "links")
  nx_weighted.edgelist  write_edgelist of a named graph, some edges weighted ("a b {'weight': 2}", "a b {}")
  nx_tabs.tsv           write_edgelist with tabs and data=False
  nx_graph.gml          write_gml of a graph with a quote, "&" and non-ASCII in labels, graphics x/y
  excel_bom.csv         the csv module's "utf-8-sig" (a byte order mark, as Excel's "CSV UTF-8"), CR LF
  semicolon.csv         the csv module with ";" between fields, as a spreadsheet in a comma-decimal locale
  petersen.graphml.gz   nx_plain.graphml compressed with gzip
  small.grf.gz          a small .grf compressed with gzip
  nx_directed.graphml   a DiGraph with opposite arcs, edge labels and weights
  nx_names.graphml      nodes with a "name" attribute, one with a "label" too
  nx_nodelink_directed.json  node_link_data with its defaults ("edges") of
                        a DiGraph with opposite arcs, edge labels and weights
  nx_latin1.graphml     write_graphml with encoding="iso-8859-1" of named
                        nodes with Latin-1 letters and a label attribute
  nx_utf16.graphml      the same graph with encoding="utf-16" (a byte order mark)
and, with "igraph" as the second argument and python3-igraph (Debian's python3):
  igraph_edgelist.txt   igraph's write_edgelist (vertex numbers)
  igraph_graph.gml      igraph's write_gml of a graph with a "name" vertex attribute
"""
import csv
import gzip
import json
import math
import sys

out = sys.argv[1] if len(sys.argv) > 1 else "."

if len(sys.argv) > 2 and sys.argv[2] == "igraph":
    import igraph

    ig = igraph.Graph([(0, 1), (1, 2), (2, 0), (2, 3)])
    ig.write_edgelist(f"{out}/igraph_edgelist.txt")
    ig.vs["name"] = ["Ani", "Budi", "Citra \"Cici\"", "Dewi"]
    ig.write_gml(f"{out}/igraph_graph.gml")
    print("igraph", igraph.__version__)
    sys.exit(0)

import networkx as nx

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

w = nx.Graph()
w.add_edge("Ani", "Budi", weight=2)
w.add_edge("Budi", "Citra")
w.add_edge("Citra", "Dewi", weight=0.5)
w.add_edge("Dewi", "Ani")
nx.write_edgelist(w, f"{out}/nx_weighted.edgelist")
nx.write_edgelist(w, f"{out}/nx_tabs.tsv", delimiter="\t", data=False)

m = nx.Graph()
m.add_node("Kopi \"Tubruk\"", graphics={"x": 1.5, "y": -2.25})
m.add_node("R&D", graphics={"x": 4.0, "y": 0.0})
m.add_node("Café", graphics={"x": 0.0, "y": 3.0})
m.add_edges_from([("Kopi \"Tubruk\"", "R&D"), ("R&D", "Café")])
nx.write_gml(m, f"{out}/nx_graph.gml")

with open(f"{out}/excel_bom.csv", "w", newline="", encoding="utf-8-sig") as f:
    writer = csv.writer(f)
    writer.writerow(["source", "target"])
    writer.writerows([["Ani", "Budi"], ["Budi", "Café"]])
with open(f"{out}/semicolon.csv", "w", newline="", encoding="utf-8") as f:
    writer = csv.writer(f, delimiter=";")
    writer.writerow(["from", "to", "weight"])
    writer.writerows([["Ani", "Budi", "2,5"], ["Budi", "Citra; Cici", "1"]])

with open(f"{out}/nx_plain.graphml", "rb") as f, gzip.open(f"{out}/petersen.graphml.gz", "wb") as z:
    z.write(f.read())
with gzip.open(f"{out}/small.grf.gz", "wb") as z:
    z.write(b"START 0 0 \nFINISH 4 0 \nNODE 2 2 tengah\nCONNECTOR 0 0 2 2\nCONNECTOR 2 2 4 0\n")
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

e = nx.Graph()
e.add_node("Señen", label="Pasar Señen")
e.add_node("Café Batavia")
e.add_node("Kota")
e.add_edges_from([("Señen", "Kota"), ("Kota", "Café Batavia")])
nx.write_graphml(e, f"{out}/nx_latin1.graphml", encoding="iso-8859-1")
nx.write_graphml(e, f"{out}/nx_utf16.graphml", encoding="utf-16")

print("NetworkX", nx.__version__)
