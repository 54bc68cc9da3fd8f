// Node-link JSON, laid out as NetworkX's node_link_data writes it, so that
// node_link_graph loads it with its defaults:
//
//   {
//     "directed": BOOL, "multigraph": BOOL, "graph": {},
//     "nodes": [ { "id": ID, "label": TEXT, "name": TEXT, "x": X, "y": Y, "role": TEXT, ... }, ... ],
//     "edges": [ { "source": ID, "target": ID, "label": ..., "weight": ..., ... }, ... ]
//   }
//
// The edges are read from "edges", or from "links" (NetworkX before 3.4)
// when there is no "edges". An ID is a string or a number (anything else is
// an error); two ids are the same when they are written the same. A vertex
// is named by its label, else by its name (a string, or a number as
// written), else by its id. x and y are numbers: whole numbers for every
// vertex are cells, other positions are snapped to the grid, and a graph
// where a vertex has none is laid out. role "start" or "finish" marks the
// vertex (the first of each). "directed": true makes the graph Directed;
// edges with a label or a weight are counted; other members are ignored.
// Lists and objects nested deeper than MaxJsonDepth and numbers beyond a
// double's range are errors at their line and column, as are syntax errors;
// other errors name the node or edge by its index.
//
// The writer gives every vertex in Nodes order with id 0, 1, ..., its label
// ("" when unnamed), x, y and role (when marked), then every edge in
// Connectors order under "edges".
#pragma once

#include "importedgraph.h"
#include "stream.h"

#include <string>
#include <string_view>

// The deepest nesting of JSON lists and objects that the reader takes.
inline constexpr std::size_t MaxJsonDepth = 512;

ImportedGraph ReadNodeLink(const std::string& fileName);
// The same from bytes in memory; fileName names them in errors.
ImportedGraph ParseNodeLink(std::string_view text, const std::string& fileName);
void WriteNodeLink(const ZGraph& graph, TStream& out);
