// Graph files (.grf): text lines, one per vertex and one per edge.
//
//   file       = { line line-end } [ line ]
//   line-end   = LF | CR LF | CR            (a CR LF pair is one line end)
//   line       = keyword [ sep rest ]       (empty lines are skipped)
//   keyword    = the bytes before the first space or tab; compared with
//                NODE, START, FINISH, CONNECTOR ignoring ASCII letter case
//   sep        = one space or tab
//   vertex     = ("NODE" | "START" | "FINISH") sep X sep Y [ sep name ]
//   edge       = "CONNECTOR" sep X1 sep Y1 sep X2 sep Y2 [ anything ]
//
// Numbers are tokens: runs of bytes other than space and tab, each preceded by
// any number of spaces and tabs. A token's number is read like atoi (leading
// white space, optional sign, digits up to the first non-digit, else 0) and
// saturates at the 32-bit limits. The name is every byte after the separator
// that ended Y, up to the line end, every byte kept (spaces and NUL too).
//
// Bad lines:
//  - a vertex line with fewer than two numbers adds nothing, silently; on a
//    START or FINISH line the mark becomes none;
//  - an edge line with fewer than four numbers adds nothing, silently;
//  - an edge line whose cells hold no vertex, or whose two cells give the
//    same vertex, adds nothing and is reported with text StrBadConnector;
//  - any other keyword is reported with text StrBadKeyword.
//
// The writer puts every vertex in Nodes order ("%s %d %d " and the name, the
// keyword START, FINISH or NODE), then every edge in Connectors order
// ("CONNECTOR %d %d %d %d", First's cell then Second's), each line ending in
// LF. Reading puts each edge at the front of Connectors, so a graph read back
// lists its edges in the reverse order.
#pragma once

#include "graph.h"
#include "lines.h"
#include "stream.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Receives the text of each bad line's message, in file order.
using MessageHandler = std::function<void(const std::string&)>;

// The next line of reader (see LineReader::Next).
bool ReadLine(LineReader& reader, std::string_view& line);
// Writes line and one LF to writer.
void WriteLine(LineWriter& writer, std::string_view line);

// Given the rest of a vertex line (after its keyword and separator), adds
// the vertex and returns it; returns none and adds nothing when the rest has
// fewer than two numbers.
ZNode* ParseNodeLine(ZGraph& graph, std::string_view rest);
// Given the rest of an edge line, joins the vertices on its two cells or
// reports the line through onMessage (which may be empty).
void ParseConnectorLine(ZGraph& graph, std::string_view rest, const MessageHandler& onMessage);

// Empties graph and rebuilds it from the lines of stream, reporting bad lines
// through onMessage (which may be empty) and going on. Linear in the size of
// the data. A failure of the stream propagates as its exception; the graph
// then holds the lines read so far.
void ReadGraph(ZGraph& graph, TStream& stream, const MessageHandler& onMessage);
// Writes every vertex and edge of graph to stream. A name is one line of the
// file: a line break in a name is written as a space, so that no name adds a
// line; returns how many names were written so. A failure of the stream
// propagates as its exception.
std::size_t WriteGraph(const ZGraph& graph, TStream& stream);

// A name that a .grf line cannot hold as it is: one with a CR or an LF.
bool HasLineBreak(std::string_view name);
// The name with each line break (CR LF, CR or LF) turned into one space.
std::string JoinedLines(std::string_view name);
