// Edge lists as comma-separated values (RFC 4180), as a spreadsheet saves them:
//
//   file    = [ BOM ] [ header line-end ] { [ record | comment ] line-end } [ record ]
//   line-end= CR LF | LF | CR
//   header  = a first record whose two fields are "source","target" or
//             "from","to", or whose four are "id","label","source","target"
//             (ignoring letter case)
//   record  = field [ sep field { sep field } ]
//   comment = "#" { any character but CR LF }
//   field   = quoted | { any character but sep '"' CR LF }
//   quoted  = '"' { any character but '"' | '""' } '"'   (may hold line ends)
//
// The separator sep is ',' ';' or tab: the one found most often outside
// quotes on the first line that is not empty or a comment (',' on a tie or
// when there is none). A UTF-8 byte order mark (Excel's "CSV UTF-8") is
// skipped. A record with two or more fields is an edge between the vertices
// named by its first two fields (the fields after them are ignored; the
// header's "weight" and "label" columns are counted in EdgeWeights and
// EdgeLabels, to be reported); a record with one field is a vertex alone. Empty lines are
// skipped; a name is never empty. The vertices are the distinct names in
// the order they first appear, without cells: the graph is laid out.
//
// After the header "id,label,source,target" the file is a node table: a row
// with an id is a vertex with that label as its name ("id,label,,"; an empty
// label is a vertex without a name), a row without one an edge between two
// ids given before (",,source,target").
//
// The writer keeps every name exactly, with LF line ends. Where every vertex
// has a name of its own and an edge, it writes "source,target" and one edge
// a line in Connectors order: what pandas' read_csv and NetworkX take as an
// edge list. Otherwise (vertices without a name, repeated names, vertices
// without edges) it writes the node table, ids "n0", "n1", ... in Nodes
// order, and says so through onMessage: with pandas,
//   df = pandas.read_csv(f); nodes = df[df.id.notna()]; edges = df[df.source.notna()]
// Fields holding a separator, a quote, a line end or starting with "#" are
// quoted. Cells and marks are not kept.
#pragma once

#include "importedgraph.h"
#include "stream.h"

#include <string>

ImportedGraph ReadCsvEdges(const std::string& fileName);
// The same from bytes in memory; fileName names them in errors.
ImportedGraph ParseCsvEdges(std::string_view text, const std::string& fileName);
void WriteCsvEdges(const ZGraph& graph, TStream& out, const MessageHandler& onMessage = {});
