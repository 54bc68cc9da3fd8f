// GraphML (graphml.graphdrawing.org), read with QXmlStreamReader:
//
//   document = [ xml-declaration ] graphml          (no DOCTYPE: entities are
//                                                     never expanded)
//   graphml  = <graphml> { key | other } graph { other } </graphml>
//   key      = <key id=ID [for=DOMAIN] [attr.name=NAME] [attr.type=TYPE]>
//                [ <default>TEXT</default> ] </key>
//   graph    = <graph [edgedefault=...]> { data | node | edge | other } </graph>
//   node     = <node id=ID> { data | other } </node>
//   edge     = <edge source=ID target=ID> { data | other } </edge>
//   data     = <data key=ID>TEXT</data>
//   other    = any other element, skipped with what it holds
//
// A key is known by its attr.name (its id when it has none). Vertex keys:
//   label  the vertex's name; a vertex without one (and without a default)
//          is named by its id
//   x, y   its cell when both are whole numbers for every vertex, otherwise a
//          position that is snapped to the grid; a graph where a vertex has
//          no position is laid out
//   role   "start" or "finish": the marked vertices (the first of each)
// Edges are undirected whatever edgedefault says; an edge may name vertices
// declared after it. Only the first graph is read; a nested graph is an
// error. A value longer than MaxNameBytes is an error.
//
// The writer gives every vertex in Nodes order as node "n0", "n1", ...
// with x, y, label (when named) and role (when marked), then every edge in
// Connectors order, so that reading it back gives the same graph.
#pragma once

#include "importedgraph.h"
#include "stream.h"

#include <string>

ImportedGraph ReadGraphML(const std::string& fileName);
void WriteGraphML(const ZGraph& graph, TStream& out);
