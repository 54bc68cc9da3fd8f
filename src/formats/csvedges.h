// Edge lists as comma-separated values (RFC 4180), as a spreadsheet saves them:
//
//   file    = [ header line-end ] { [ record ] line-end } [ record ]
//   line-end= CR LF | LF | CR
//   header  = a first record whose two fields are "source","target" or
//             "from","to" (ignoring letter case)
//   record  = field [ "," field { "," field } ]
//   field   = quoted | { any character but "," '"' CR LF }
//   quoted  = '"' { any character but '"' | '""' } '"'   (may hold line ends)
//
// A record with two or more fields is an edge between the vertices named by
// its first two fields (the fields after them, such as a weight, are
// ignored); a record with one field is a vertex alone. Empty lines are
// skipped; a name is never empty. The vertices are the distinct names in
// the order they first appear, without cells: the graph is laid out.
//
// The writer gives the header "source,target", every edge in Connectors
// order, then every vertex without edges alone, each record ending in CR LF.
// A vertex is named by its name, or by "n" and its ordinal where it has no
// name of its own (see VertexKeys). Cells and marks are not kept.
#pragma once

#include "importedgraph.h"
#include "stream.h"

#include <string>

ImportedGraph ReadCsvEdges(const std::string& fileName);
// The same from bytes in memory; fileName names them in errors.
ImportedGraph ParseCsvEdges(std::string_view text, const std::string& fileName);
void WriteCsvEdges(const ZGraph& graph, TStream& out);
