// DOT, Graphviz's language, read with Graphviz's cgraph library, or plain
// DOT with the program's own reader (dotplain.h), which gives the same. The
// first graph of the file is read, subgraphs flattened; a "digraph"'s arcs are
// directed (an arc and its opposite become one edge on import). Each vertex
// is named by the text Graphviz draws for it (dotlabel.h): its label, which
// is its id where it has none of its own ("\N"); record and HTML labels as
// their plain text; charset=latin1 read as Latin-1. Of the other vertex
// attributes:
//
//   pos    "X,Y" or "X,Y!" in points, y upwards: with every vertex at
//          multiples of CellPoints the cells are X/CellPoints and
//          -Y/CellPoints, otherwise the positions are snapped to the grid;
//          a graph where a vertex has no pos is laid out
//   role   "start" or "finish": the marked vertices (the first of each)
//
// Edges that carry a label or a weight are counted (the grid keeps
// neither). An edge between two subgraphs joins every vertex of one to
// every vertex of the other; a file with more than a million edges says
// how many through onMessage. A label longer than MaxNameBytes is an
// error; every error names the file and the line (cgraph's own for syntax
// errors, the line that first gives the value for a bad value). Reading
// stops at the first error; a file that is not a regular one (a pipe, a
// device) is refused ("Cannot read file") at a line longer than 64 MiB.
//
// The writer gives a "graph" with every vertex in Nodes order as "n0",
// "n1", ... with label, pos and role (when marked), then every edge in
// Connectors order. It writes the text itself, with its own quoting
// (DotQuoted), so that Graphviz draws each name as it is and the reader
// gives it back byte for byte: cgraph's own agwrite lists edges by their
// first vertex and may declare a vertex early, which would change the order.
#pragma once

#include "importedgraph.h"
#include "stream.h"

#include <string>

inline constexpr int CellPoints = 36;

// Plain DOT in a regular file is read by dotplain.h's reader, anything
// else by cgraph (ReadDotWithCgraph); both give the same graph.
ImportedGraph ReadDot(const std::string& fileName, const MessageHandler& onMessage = {});
ImportedGraph ReadDotWithCgraph(const std::string& fileName, const MessageHandler& onMessage = {});
void WriteDot(const ZGraph& graph, TStream& out);
