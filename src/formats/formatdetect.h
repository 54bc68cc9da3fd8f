// Which graph format a file holds, known from its first bytes; the file
// name's extension decides only where the content does not tell.
//
//   first byte '<' (<?xml, <graphml, <!-- ...)         GraphML
//   first byte '{' or '['                              node-link JSON
//   [strict] (graph | digraph) [ID] '{'               Graphviz DOT (keywords in
//                                                      any letter case, after
//                                                      // and /* */ comments and
//                                                      # lines)
//   "graph" "[" after "#" comment lines and pairs of
//   a key and a number or string (igraph's Creator)     GML
//   a first line whose keyword is NODE, START, FINISH
//   or CONNECTOR (any letter case)                     .grf
//
// A UTF-8 byte order mark and white space in front are passed over. CSV
// and edge lists are lines of names, which only their extension tells from
// a .grf file with bad lines.
#pragma once

#include "graphformat.h"

#include <optional>
#include <string>
#include <string_view>

// The format that the first bytes of a file plainly are, or none.
std::optional<GraphFormat> FormatOfContent(std::string_view head);
// How many first bytes FormatOfContent needs at most.
inline constexpr std::size_t FormatHeadBytes = 64 * 1024;

// The format to read the file as: its content's, else its extension's, else
// .grf. A file compressed with gzip is known by its decompressed content,
// else by its name without ".gz". Throws FileError when the file cannot be opened or read.
GraphFormat DetectFormat(const std::string& fileName);
