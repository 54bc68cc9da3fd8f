// Edge lists separated by blanks or tabs, as NetworkX's write_edgelist and
// igraph's write_edgelist write them and as NetworkX's example files come:
//
//   file    = [ BOM ] { line line-end } [ line ]      line-end = LF | CR LF
//   line    = [ name [ blanks name [ blanks data ] ] ] [ "#" comment ]
//   blanks  = one or more spaces or tabs
//   name    = one or more characters but space, tab, "#", CR, LF
//
// Everything from a "#" to the line's end is a comment. A first line
// "source target" or "from to" (any letter case) is a header. A line with two or
// more names is an edge between the first two; what follows them is the
// edge's data (NetworkX writes "a b {}" for none and "a b {'weight': 2}" or
// "a b 2" for a weight): the grid keeps no weights, so edges with data are
// counted in EdgeWeights and reported. A line with one name is a vertex
// alone. The vertices are the distinct names in the order they first
// appear, without cells: the graph is laid out.
//
// The writer gives "first second" for every edge in Connectors order and
// each vertex without edges alone on its line, with LF line ends: NetworkX's
// read_edgelist reads it (it skips the lone vertices). The format cannot
// hold every name: a blank, tab, line end or "#" in a name is written as
// "_", and vertices without a name or with a name already written get
// "n" and their ordinal (with more "_" until it is unique); onMessage says
// how many were so changed. GraphML and CSV keep every name.
#pragma once

#include "importedgraph.h"
#include "stream.h"

#include <string>
#include <string_view>

ImportedGraph ReadEdgeList(const std::string& fileName);
// The same from bytes in memory; fileName names them in errors.
ImportedGraph ParseEdgeList(std::string_view text, const std::string& fileName);
void WriteEdgeList(const ZGraph& graph, TStream& out, const MessageHandler& onMessage = {});
