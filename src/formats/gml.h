// GML, the Graph Modelling Language, as NetworkX's write_gml, igraph's
// write_gml, Gephi and Cytoscape write it:
//
//   file  = { pair }                       pair  = key value
//   key   = letter { letter | digit | "_" }
//   value = integer | real | string | "[" { pair } "]"
//   real  = [ sign ] digits "." [ digits ] [ exponent ] | ... | [ sign ] ( "INF" | "NAN" )
//   string= '"' { any character but '"' } '"'   (entities: &quot; &amp; &lt;
//           &gt; &apos; &#NN; &#xHH;, as NetworkX writes them)
//
// A "#" outside a string starts a comment to the line's end. The first
// top-level "graph [...]" is read (pairs before it, such as Creator, and
// after it are skipped). In it, each "node [...]" is a vertex: its "id" (a
// number or a string) is its key, its name is "lintara_name" where given,
// otherwise "label", otherwise "name", otherwise the id; "graphics [ x .. y
// .. ]" is its position (y downwards). Each "edge [...]" joins "source" and
// "target" (ids, of nodes before or after it); a "weight" or "value" of an
// edge is counted in EdgeWeights, a "label" in EdgeLabels; "directed 1"
// makes the edges arcs (ImportedGraph::Directed). Lists nest at most MaxGmlDepth deep.
// Errors name the file, line and column.
//
// Why a reader of our own: the format is small, and Debian's libigraph reads
// GML only into igraph's own graph with its attribute tables and ignores
// nested lists such as graphics (the positions). bench/formats_bench's
// ReadGml reads 100,000 vertices and 150,000 edges in 0.53 s of processor
// time, graph built and snapped included; igraph's reader took 1.2 s to
// parse the same file.
//
// The writer gives "Creator", then "graph [ directed 0" and for each vertex
// "node [ id N label "NAME" graphics [ x COL y ROW ] ]", for each edge
// "edge [ source N target M ]", in ASCII with every other character, '"'
// and '&' as "&#NN;": what NetworkX's read_gml takes with its defaults.
// NetworkX wants every node to have a label of its own, so a vertex without
// a name or with a name already taken gets the label "n" and its ordinal
// (with more "_" until it is unique) and its true name in "lintara_name"
// ("" for none), which this reader takes back.
#pragma once

#include "importedgraph.h"
#include "stream.h"

#include <string>
#include <string_view>

inline constexpr int MaxGmlDepth = 512;

ImportedGraph ReadGml(const std::string& fileName);
// The same from bytes in memory; fileName names them in errors.
ImportedGraph ParseGml(std::string_view text, const std::string& fileName);
void WriteGml(const ZGraph& graph, TStream& out);
