// GraphML (graphml.graphdrawing.org), read with libexpat (xmlparser.h) as
// the file's blocks arrive; a gzip-compressed file is decompressed first:
//
//   document = [ xml-declaration ] graphml          (no DOCTYPE: entities are
//                                                     never expanded)
//   graphml  = <graphml> { key | other } graph { other } </graphml>
//   key      = <key id=ID [for=DOMAIN] [attr.name=NAME] [attr.type=TYPE]>
//                [ <default>TEXT</default> ] </key>
//   graph    = <graph [edgedefault=...]> { data | node | edge | other } </graph>
//   node     = <node id=ID> { data | graph | other } </node>
//   edge     = <edge source=ID target=ID [directed=BOOL]> { data | other } </edge>
//   data     = <data key=ID> { TEXT | element } </data>
//   other    = any other element, skipped with what it holds
//
// An id may be empty (id=""); it is still an id. A key is known by its
// attr.name (its id when it has none), in any letter case. Vertex keys:
//   label  the vertex's name
//   name   its name where it has no label (igraph's and NetworkX's vertex
//          names); the name is the label, else yEd's label, else the name,
//          else the id
//   x, y   its cell when both are whole numbers for every vertex, otherwise a
//          position that is snapped to the grid; a graph where a vertex has
//          no position is laid out
//   role   "start" or "finish": the marked vertices (the first of each)
// Edge keys: label and weight, counted (EdgeLabels, EdgeWeights) and not kept.
// Edges are undirected; edgedefault="directed" or an edge with
// directed="true" makes the graph Directed. An edge may name vertices
// declared after it.
//
// The text of a <data> is its own character data; elements inside it are
// passed over at any depth, except yEd's graphics (namespace
// http://www.yworks.com/xml/graphml: y:ShapeNode, y:GenericNode, y:SVGNode,
// y:ProxyAutoBoundsNode with the active one of its y:Realizers, ...): the
// first y:NodeLabel with text names a vertex that has no label, and the
// first y:Geometry places it at the centre of its box, 30 pixels (yEd's
// default node) to a cell; a y:EdgeLabel counts as an edge's label.
//
// Only the first graph is read, with the graphs nested in its nodes (yEd's
// groups): the group is a vertex, and its members follow it. Elements nested
// deeper than MaxXmlDepth and values longer than MaxNameBytes are errors.
//
// The writer gives every vertex in Nodes order as node "n0", "n1", ...
// with x, y, label (when named) and role (when marked), then every edge in
// Connectors order, so that reading it back gives the same graph.
#pragma once

#include "importedgraph.h"
#include "stream.h"

#include <string>

// The deepest nesting of XML elements that the reader takes.
inline constexpr int MaxXmlDepth = 512;

ImportedGraph ReadGraphML(const std::string& fileName);
void WriteGraphML(const ZGraph& graph, TStream& out);
