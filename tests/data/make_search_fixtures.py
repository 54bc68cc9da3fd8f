#!/usr/bin/env python3
"""Writes nx_searches.txt, the NetworkX answers the search tests compare with
(run once, with NetworkX 3): random graphs on grid cells, each edge as long
as the distance of its cells' centres. For each graph:

  graph N M            N vertices, M edges
  X Y                  N lines: the cells of vertices 0 .. N-1
  A B                  M lines: the edges, in the order they are added
  ends S T             the start and the end vertex
  least LENGTH|none    nx.dijkstra_path_length (and astar_path_length, which agrees)
  fewest EDGES|none    nx.shortest_path_length without weights
  dfs V0 V1 ...|none   the path of nx.dfs_tree from S to T, S first
  dfsvisits K          how many vertices nx.dfs_preorder_nodes yields up to T (T too)

and nx_search_grid.graphml, a 9 x 7 grid with holes and some diagonals written
by nx.write_graphml (x, y and the roles as the format tests' nx_cells.graphml),
printing what NetworkX finds on it as read back with nx.read_graphml, for the
CLI tests.

NetworkX keeps each vertex's neighbours in the order its edges were added, as
the program does, so the depth-first tree is the same.
"""
import math
import random
import sys

import networkx as nx

out = sys.argv[1] if len(sys.argv) > 1 else "."
rng = random.Random(25)
lines = []
for case in range(80):
    side = rng.choice([3, 5, 8, 12])
    n = rng.randint(2, 60)
    cells = [(rng.randrange(side), rng.randrange(side)) for _ in range(n)]
    wanted = rng.randint(0, 3 * n)
    edges = []
    seen = set()
    for _ in range(wanted):
        a, b = rng.randrange(n), rng.randrange(n)
        if a == b or (a, b) in seen or (b, a) in seen:
            continue
        seen.add((a, b))
        edges.append((a, b))
    g = nx.Graph()
    g.add_nodes_from(range(n))
    for a, b in edges:
        g.add_edge(a, b, length=math.dist(cells[a], cells[b]))
    s, t = rng.sample(range(n), 2)
    lines.append(f"graph {n} {len(edges)}")
    lines += [f"{x} {y}" for x, y in cells]
    lines += [f"{a} {b}" for a, b in edges]
    lines.append(f"ends {s} {t}")
    if nx.has_path(g, s, t):
        least = nx.dijkstra_path_length(g, s, t, weight="length")
        star = nx.astar_path_length(g, s, t, heuristic=lambda u, v: math.dist(cells[u], cells[v]), weight="length")
        assert abs(least - star) < 1e-9
        lines.append(f"least {least!r}")
        lines.append(f"fewest {nx.shortest_path_length(g, s, t)}")
        tree = nx.dfs_tree(g, s)
        lines.append("dfs " + " ".join(str(v) for v in nx.shortest_path(tree, s, t)))
        order = list(nx.dfs_preorder_nodes(g, s))
        lines.append(f"dfsvisits {order.index(t) + 1}")
    else:
        lines += ["least none", "fewest none", "dfs none", f"dfsvisits {len(nx.node_connected_component(g, s))}"]
with open(f"{out}/nx_searches.txt", "w") as f:
    f.write("\n".join(lines) + "\n")

grid = nx.grid_2d_graph(9, 7)
grid.remove_nodes_from([(2, y) for y in range(0, 6)] + [(5, y) for y in range(1, 7)] + [(7, 3)])
grid.add_edges_from([((0, 0), (1, 1)), ((3, 5), (4, 6)), ((6, 0), (7, 1)), ((7, 4), (8, 5)), ((1, 5), (2, 6))])
named = nx.Graph()
for (x, y) in sorted(grid.nodes):
    named.add_node(f"v{x}_{y}", x=x, y=y)
named.nodes["v0_0"]["role"] = "start"
named.nodes["v8_6"]["role"] = "finish"
for (a, b) in grid.edges:
    named.add_edge(f"v{a[0]}_{a[1]}", f"v{b[0]}_{b[1]}")
nx.write_graphml(named, f"{out}/nx_search_grid.graphml")
back = nx.read_graphml(f"{out}/nx_search_grid.graphml")
for u, v in back.edges:
    back.edges[u, v]["length"] = math.dist((back.nodes[u]["x"], back.nodes[u]["y"]), (back.nodes[v]["x"], back.nodes[v]["y"]))
print("grid least", repr(nx.dijkstra_path_length(back, "v0_0", "v8_6", weight="length")))
print("grid fewest", nx.shortest_path_length(back, "v0_0", "v8_6"))
# The program joins a read file's edges last first (its edge list then keeps
# the file's order), so each vertex keeps its neighbours in the reverse of the
# file's order: its depth-first search is NetworkX's on the edges added in reverse.
reverse = nx.Graph()
reverse.add_nodes_from(back.nodes)
reverse.add_edges_from(reversed(list(back.edges)))
print("grid dfs", nx.shortest_path(nx.dfs_tree(reverse, "v0_0"), "v0_0", "v8_6"))
order = list(nx.dfs_preorder_nodes(reverse, "v0_0"))
print("grid dfsvisits", order.index("v8_6") + 1, "of", back.number_of_nodes())
print("networkx", nx.__version__)
