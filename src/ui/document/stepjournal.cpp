/*
 * Writes each edit of a graph document as one line of text and makes such lines into edits again.
 * The writers name a vertex by its cell and rank in the graph as it stands, so a line has to be
 * made before its edit changes the graph. Apply finds the vertices in the same state, which is why
 * lines must be replayed in order and without gaps. Items takes a line apart, and each branch of
 * Apply checks the line to its end before it calls the document.
 */
#include "stepjournal.h"

#include "graphdocument.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <vector>

namespace StepJournal {

namespace {

std::string CellText(std::int32_t col, std::int32_t row)
{
    return std::to_string(col) + ' ' + std::to_string(row);
}

// The vertex's cell and rank among the vertices of that cell.
std::string VertexText(const ZGraph& graph, const ZNode* v)
{
    // Rank 0 stands for the vertex NodeAt gives, and Items::Vertex resolves it the same way.
    // Otherwise the rank is the number of earlier vertices in Nodes on that cell: the third one on
    // column 4, row 2 is written "4 2 2".
    std::size_t rank = 0;
    if (graph.NodeAt(v->X, v->Y) != v) {
        // Only where a file put several vertices on one cell.
        for (const ZNode* other : graph.Nodes) {
            if (other == v)
                break;
            if (other->X == v->X && other->Y == v->Y)
                ++rank;
        }
    }
    return CellText(v->X, v->Y) + ' ' + std::to_string(rank);
}

// The items of a line, read one after another.
class Items {
public:
    explicit Items(std::string_view line) : Rest(line) {}

    std::string_view Next()
    {
        // Without a further space the whole rest is the item and Rest becomes empty. A call past
        // the end gives an empty item, which Number refuses.
        const std::size_t space = Rest.find(' ');
        const std::string_view item = Rest.substr(0, space);
        Rest = space == std::string_view::npos ? std::string_view() : Rest.substr(space + 1);
        return item;
    }
    bool Number(std::int32_t& value)
    {
        const std::string_view item = Next();
        // The whole item must be used up, so "5x" fails, as does a number too large for 32 bits.
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        return error == std::errc() && end == item.data() + item.size() && !item.empty();
    }
    bool Cell(std::int32_t& col, std::int32_t& row) { return Number(col) && Number(row); }
    // The vertex named by cell and rank, or none.
    ZNode* Vertex(const ZGraph& graph)
    {
        std::int32_t col, row, rank;
        if (!Cell(col, row) || !Number(rank) || rank < 0)
            return nullptr;
        if (rank == 0)
            return graph.NodeAt(col, row);
        // The rank is counted down only on vertices of the right cell. With rank 2 the first match
        // leaves 1, the second leaves 0 and the third is returned; a rank beyond the last match
        // ends in nullptr.
        for (ZNode* v : graph.Nodes)
            if (v->X == col && v->Y == row && rank-- == 0)
                return v;
        return nullptr;
    }
    bool AtEnd() const { return Rest.empty(); }

private:
    // A view into the caller's line, which must outlive this object.
    std::string_view Rest;
};

}  // namespace

std::string AddNode(std::int32_t col, std::int32_t row)
{
    return "A " + CellText(col, row);
}

std::string DeleteNode(std::int32_t col, std::int32_t row)
{
    return "D " + CellText(col, row);
}

std::string Connect(const ZGraph& graph, const ZNode* a, const ZNode* b)
{
    return "C " + VertexText(graph, a) + ' ' + VertexText(graph, b);
}

std::string Disconnect(const ZGraph& graph, const ZNode* a, const ZNode* b)
{
    return "X " + VertexText(graph, a) + ' ' + VertexText(graph, b);
}

std::string Move(const ZGraph& graph, const ZNode* v, std::int32_t col, std::int32_t row)
{
    return "M " + VertexText(graph, v) + ' ' + CellText(col, row);
}

std::string Rename(const ZGraph& graph, const ZNode* v, std::string_view name)
{
    // Encoding leaves no space or line end in the name, so it stays one item: "a b" becomes
    // "=a%20b". The "=" keeps an empty name from being an empty item.
    const QByteArray bytes = QByteArray(name.data(), static_cast<qsizetype>(name.size())).toPercentEncoding();
    return "N " + VertexText(graph, v) + " =" + bytes.toStdString();
}

std::string Mark(const ZGraph& graph, const ZNode* v, bool start)
{
    // A null vertex means that nobody carries the mark, and gives "S -" or "E -".
    return std::string(start ? "S " : "E ") + (v ? VertexText(graph, v) : std::string("-"));
}

namespace {

std::string VertexList(const ZGraph& graph, const std::vector<ZNode*>& nodes)
{
    // Each vertex brings its own leading space, so the list can be put straight behind the kind
    // letter or the offsets. It needs no count because it runs to the end of the line.
    std::string text;
    for (const ZNode* v : nodes)
        text += ' ' + VertexText(graph, v);
    return text;
}

std::string NameText(std::string_view name)
{
    return "=" + QByteArray(name.data(), static_cast<qsizetype>(name.size())).toPercentEncoding().toStdString();
}

}  // namespace

std::string MoveNodes(const ZGraph& graph, const std::vector<ZNode*>& nodes, std::int32_t dCol, std::int32_t dRow)
{
    return "G " + CellText(dCol, dRow) + VertexList(graph, nodes);
}

std::string DeleteNodes(const ZGraph& graph, const std::vector<ZNode*>& nodes, bool cut)
{
    return std::string(cut ? "T" : "K") + VertexList(graph, nodes);
}

// Two vertices "a" at 0 0 and "b" at 1 0, with an edge from a to b, pasted at 4 7 give "P 4 7 2 0
// 0 =a 1 0 =b 0 1". The count tells Apply where the vertices stop and the index pairs begin.
std::string Paste(const ZGraph& part, std::int32_t col, std::int32_t row)
{
    std::string text = "P " + CellText(col, row) + ' ' + std::to_string(part.Nodes.size());
    std::vector<const ZNode*> order;
    for (const ZNode* v : part.Nodes) {
        text += ' ' + CellText(v->X, v->Y) + ' ' + NameText(v->NameBytes());
        order.push_back(v);
    }
    // The index is the place in part.Nodes, the order in which Apply makes the vertices again.
    // Both ends of an edge must belong to the part.
    auto index = [&order](const ZNode* v) {
        return static_cast<std::size_t>(std::find(order.begin(), order.end(), v) - order.begin());
    };
    // Connectors is walked from its back to write the oldest edge first, so that connecting them
    // in line order builds the same edge order again.
    std::vector<const ZNodeConnector*> edges(part.Connectors.begin(), part.Connectors.end());
    for (auto e = edges.rbegin(); e != edges.rend(); ++e)
        text += ' ' + std::to_string(index((*e)->First)) + ' ' + std::to_string(index((*e)->Second));
    return text;
}

bool Apply(GraphDocument& doc, std::string_view line)
{
    const ZGraph& graph = doc.Graph();
    Items items(line);
    const std::string_view kind = items.Next();
    std::int32_t col, row;
    if (kind == "A" || kind == "D") {
        if (!items.Cell(col, row) || !items.AtEnd())
            return false;
        if (kind == "A")
            return doc.AddNode(col, row) != nullptr;
        // DeleteNode gives no result that is looked at here, so an empty cell has to be found out
        // beforehand.
        if (!doc.NodeAt(col, row))
            return false;
        doc.DeleteNode(col, row);
        return true;
    }
    if (kind == "C" || kind == "X") {
        // Two statements, as the first vertex must be read before the second.
        ZNode* a = items.Vertex(graph);
        ZNode* b = items.Vertex(graph);
        if (!a || !b || a == b || !items.AtEnd())
            return false;
        // An edge that exists already, or one to delete that does not, means that the line does
        // not fit this graph.
        ZNodeConnector* e = a->ConnectorTo(b);
        if (kind == "C") {
            if (e)
                return false;
            doc.ConnectNodes(a, b);
        } else {
            if (!e)
                return false;
            doc.DeleteConnector(e);
        }
        return true;
    }
    if (kind == "M") {
        ZNode* v = items.Vertex(graph);
        if (!v || !items.Cell(col, row) || !items.AtEnd())
            return false;
        doc.MoveNode(v, col, row);
        return true;
    }
    if (kind == "N") {
        ZNode* v = items.Vertex(graph);
        const std::string_view name = items.Next();
        // A lone "=" is accepted and sets an empty name.
        if (!v || name.empty() || name[0] != '=' || !items.AtEnd())
            return false;
        const QByteArray bytes = QByteArray::fromPercentEncoding(
            QByteArray(name.data() + 1, static_cast<qsizetype>(name.size() - 1)));
        doc.SetName(v, bytes.toStdString());
        return true;
    }
    if (kind == "S" || kind == "E") {
        ZNode* v = nullptr;
        // The "-" is recognised from the line itself and not taken from items, so the AtEnd check
        // below applies only to a vertex.
        const bool nobody = line.size() == 3 && line[2] == '-';
        if (!nobody && !(v = items.Vertex(graph)))
            return false;
        if (v && !items.AtEnd())
            return false;
        if (kind == "S")
            doc.MarkStartNode(v);
        else
            doc.MarkEndNode(v);
        return true;
    }
    if (kind == "G" || kind == "K" || kind == "T") {
        std::int32_t dCol = 0, dRow = 0;
        if (kind == "G" && !items.Cell(dCol, dRow))
            return false;
        std::vector<ZNode*> nodes;
        // All vertices are looked up before any is moved or deleted, because their cells and ranks
        // refer to the graph before the step.
        while (!items.AtEnd()) {
            ZNode* v = items.Vertex(graph);
            if (!v)
                return false;
            nodes.push_back(v);
        }
        if (nodes.empty())
            return false;
        if (kind == "G")
            return doc.MoveNodes(nodes, dCol, dRow);
        // K and T differ only in the text given to the document.
        doc.DeleteNodes(nodes, kind == "K" ? "Hapus pilihan" : "Potong");
        return true;
    }
    if (kind == "P") {
        std::int32_t count = 0;
        if (!items.Cell(col, row) || !items.Number(count) || count <= 0)
            return false;
        // A local graph, gone when Apply returns; the document pastes a copy of it.
        ZGraph part;
        std::vector<ZNode*> made;
        for (std::int32_t i = 0; i < count; ++i) {
            std::int32_t c, r;
            if (!items.Cell(c, r))
                return false;
            const std::string_view name = items.Next();
            if (name.empty() || name[0] != '=')
                return false;
            ZNode* v = part.AddNode(c, r);
            v->SetName(QByteArray::fromPercentEncoding(QByteArray(name.data() + 1, static_cast<qsizetype>(name.size() - 1)))
                           .toStdString());
            made.push_back(v);
        }
        while (!items.AtEnd()) {
            // Indexes must lie below count, since they are used on made directly. An odd number of
            // them fails too, as the second Number then gets an empty item.
            std::int32_t a, b;
            if (!items.Number(a) || !items.Number(b) || a < 0 || b < 0 || a >= count || b >= count)
                return false;
            part.ConnectNodes(made[static_cast<std::size_t>(a)], made[static_cast<std::size_t>(b)]);
        }
        return !doc.Paste(part, Cell{col, row}).empty();
    }
    // Undo, redo and saved are a single letter with nothing after it.
    if (!items.AtEnd())
        return false;
    QUndoStack& steps = doc.UndoStack();
    // A U or R with nothing to undo or redo falls through to the last else and is refused.
    if (kind == "U" && steps.canUndo())
        doc.Undo();
    else if (kind == "R" && steps.canRedo())
        doc.Redo();
    else if (kind == "W")
        steps.setClean();
    else
        return false;
    return true;
}

}  // namespace StepJournal
