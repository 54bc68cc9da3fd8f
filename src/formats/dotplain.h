// A quicker reader of the plain DOT that big graph files are written in:
// one "graph" or "digraph" of vertex statements ("a [label=x, pos=\"0,0\"]")
// and edge statements ("a -- b -- c [label=y]"), with names, numerals and
// quoted strings as ids, comments, optional semicolons and graph
// attributes ("a = b", "graph [...]"). It gives the graph that ReadDot reads
// with cgraph (dot.h), vertex by vertex and edge by edge. Whatever else the
// text holds declines it: a strict graph's repeated edges and loops,
// subgraphs, defaults ("node [...]", "edge [...]"), a charset, an id that
// starts with "%" (cgraph's own ids do), ports, HTML strings, "+" between
// strings, a backslash before a backslash or a line end, a line end before
// a backslash or a quote, a carriage return, a NUL or other control byte,
// "key" on an edge, a numeral run into a name, a token longer than
// MaxTokenBytes, anything after the graph, a bad "pos", a name longer than
// MaxNameBytes and every syntax error. ReadDot then reads the file with
// cgraph, which reports any error with its line.
//
// Written by hand because it wins by measurement: cgraph's agread alone
// takes about 20 s of processor time and 570 MB on the DOT of the
// 1000 x 1000 maze, this reader well under a second and a third of that
// memory (bench/README.md, "DOT import of plain DOT"). The tests and the
// fuzz target fuzz_dotplain check it against cgraph.
#pragma once

#include "importedgraph.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The graph of the DOT text, or nothing where the text is not plain DOT.
std::optional<ImportedGraph> ReadPlainDot(std::string_view text);

// "X,Y" or "X,Y!" in points (y upwards) as a position in cells (y
// downwards); false where the text is not that or a number is not finite.
bool ParseDotPos(const char* text, double& x, double& y);
