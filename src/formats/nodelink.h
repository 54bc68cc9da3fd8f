// Node-link JSON, laid out as NetworkX's node_link_data writes it, so that
// node_link_graph loads it directly:
//
//   {
//     "directed": false, "multigraph": false, "graph": {},   (read: ignored)
//     "nodes": [ { "id": ID, "label": TEXT, "x": X, "y": Y, "role": TEXT, ... }, ... ],
//     "links": [ { "source": ID, "target": ID, ... }, ... ]    ("edges" is read too)
//   }
//
// An ID is any JSON value; two ids are the same when they are written the
// same. A vertex is named by its label (when it is a string), else by its
// id (a string as it is, another value as JSON writes it). x and y are
// numbers: whole numbers for every vertex are cells, other positions are
// snapped to the grid, and a graph where a vertex has none is laid out.
// role "start" or "finish" marks the vertex (the first of each). Other
// members are ignored. Errors name the line and column of a JSON syntax
// error, or the node or link by its index.
//
// The writer gives every vertex in Nodes order with id 0, 1, ..., its label
// ("" when unnamed), x, y and role (when marked), then every edge in
// Connectors order.
#pragma once

#include "importedgraph.h"
#include "stream.h"

#include <string>
#include <string_view>

ImportedGraph ReadNodeLink(const std::string& fileName);
// The same from bytes in memory; fileName names them in errors.
ImportedGraph ParseNodeLink(std::string_view text, const std::string& fileName);
void WriteNodeLink(const ZGraph& graph, TStream& out);
