// DOT, Graphviz's language, read with Graphviz's cgraph library. The first
// graph of the file is read; "graph" and "digraph" alike, every edge taken as
// undirected, subgraphs flattened. Of the vertex attributes:
//
//   label  the vertex's name, as given (an empty label leaves it unnamed);
//          a vertex whose label is unset or "\N" is named by its id
//   pos    "X,Y" or "X,Y!" in points, y upwards: with every vertex at
//          multiples of CellPoints the cells are X/CellPoints and
//          -Y/CellPoints, otherwise the positions are snapped to the grid;
//          a graph where a vertex has no pos is laid out
//   role   "start" or "finish": the marked vertices (the first of each)
//
// A label longer than MaxNameBytes is an error; cgraph's syntax errors are
// reported with their line.
//
// The writer gives a "graph" with every vertex in Nodes order as "n0",
// "n1", ... with label, pos and role (when marked), then every edge in
// Connectors order. It writes the text itself, with cgraph's quoting
// (agstrcanon): cgraph's own agwrite lists edges by their first vertex and
// may declare a vertex early, which would change the order.
#pragma once

#include "importedgraph.h"
#include "stream.h"

#include <string>

inline constexpr int CellPoints = 36;

ImportedGraph ReadDot(const std::string& fileName);
void WriteDot(const ZGraph& graph, TStream& out);
