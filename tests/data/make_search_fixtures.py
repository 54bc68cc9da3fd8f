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
print("networkx", nx.__version__)
