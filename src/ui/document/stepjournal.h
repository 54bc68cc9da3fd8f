// The step journal: every edit, undo, redo and save of a graph document as
// one line of text, written as it happens (GraphDocument::Journal). Made
// again in order on the graph they started from, through the same document
// methods, the lines give the same graph (vertex and edge order too) and the
// same undo stack. The recovery copy is such a start plus its lines.
//
//   line    = "A" cell                 add a vertex
//           | "D" cell                 delete the vertex on the cell
//           | "C" vertex vertex        connect (first, second)
//           | "X" vertex vertex        delete the edge between them
//           | "M" vertex cell          move
//           | "N" vertex "=" name      rename (name percent-encoded bytes)
//           | "S" mark | "E" mark      mark START / the end vertex
//           | "G" column row vertex*   move the vertices by columns and rows
//           | "K" vertex* | "T" vertex*   delete the vertices ("Hapus
//                                      pilihan" / "Potong")
//           | "P" cell count part-vertex* pair*   paste a copy of the part
//                                      graph of count vertices (cell "="
//                                      name) and edges (pairs of their
//                                      indexes, oldest first) at the cell
//           | "U" | "R"                undo, redo
//           | "W"                      saved: the stack is clean here
//   mark    = vertex | "-"             ("-": nobody)
//   vertex  = cell rank                rank: how many vertices on the same
//                                      cell come before it in Nodes (0 almost
//                                      always: a file may put two on one cell)
//   cell    = column row               decimal numbers
// Items are separated by one space.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GraphDocument;
class ZGraph;
class ZNode;

namespace StepJournal {

std::string AddNode(std::int32_t col, std::int32_t row);
std::string DeleteNode(std::int32_t col, std::int32_t row);
std::string Connect(const ZGraph& graph, const ZNode* a, const ZNode* b);
std::string Disconnect(const ZGraph& graph, const ZNode* a, const ZNode* b);
std::string Move(const ZGraph& graph, const ZNode* v, std::int32_t col, std::int32_t row);
std::string Rename(const ZGraph& graph, const ZNode* v, std::string_view name);
std::string Mark(const ZGraph& graph, const ZNode* v, bool start);
std::string MoveNodes(const ZGraph& graph, const std::vector<ZNode*>& nodes, std::int32_t dCol, std::int32_t dRow);
std::string DeleteNodes(const ZGraph& graph, const std::vector<ZNode*>& nodes, bool cut);
std::string Paste(const ZGraph& part, std::int32_t col, std::int32_t row);
inline std::string Undo() { return "U"; }
inline std::string Redo() { return "R"; }
inline std::string Saved() { return "W"; }

// Makes the line's step on the document; false when the line is not one of
// the journal or does not fit the graph (a vertex that is not there).
bool Apply(GraphDocument& doc, std::string_view line);

}  // namespace StepJournal
