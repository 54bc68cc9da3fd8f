#!/usr/bin/env python3
"""Writes the igraph fixtures of the format tests (run once, with Debian's
python3-igraph):

  igraph_names.graphml  a small graph whose vertices have igraph's "name"
                        attribute and whose edges have a "weight"
"""
import sys

import igraph

out = sys.argv[1] if len(sys.argv) > 1 else "."

g = igraph.Graph()
g.add_vertices(["Medan", "Binjai", "Tebing Tinggi", "Pematangsiantar"])
g.add_edges([("Medan", "Binjai"), ("Medan", "Tebing Tinggi"), ("Tebing Tinggi", "Pematangsiantar")])
g.es["weight"] = [22.0, 80.5, 48.0]
g.write_graphml(f"{out}/igraph_names.graphml")

print("igraph", igraph.__version__)
