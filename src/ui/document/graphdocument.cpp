/*
 * Edits a graph through undoable steps and tells the views what changed by signals. An edit first
 * leaves early if there is nothing to do, then records a journal entry, changes Model and pushes a
 * step that can reverse the change. Undo and redo come back from the step through Replayed, which
 * drops search results and the selection. Those two, kept in Chosen, Model.Path, LevelsShown and
 * ShownRun, are not part of the undo history. New, Load and Import start from Clear and replace
 * the content without a step.
 */
#include "graphdocument.h"

#include "atomicfile.h"
#include "cellgrid.h"
#include "editcommands.h"
#include "graphcopy.h"
#include "check.h"
#include "search.h"
#include "stepjournal.h"
#include "stepper.h"
#include "stream.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <unordered_map>

GraphDocument::GraphDocument(QObject* parent) : QObject(parent)
{
    // The stack's clean mark stands for the saved state, so undoing back to it also ends the
    // modified state.
    connect(&Steps, &QUndoStack::cleanChanged, this, [this](bool clean) { emit ModifiedChanged(!clean); });
}

GraphDocument::~GraphDocument()
{
    // The steps give back the vertices and edges they hold before the graph
    // goes, telling no view: the views may be half destroyed by now.
    Steps.blockSignals(true);
    Steps.clear();
}

ZNodeConnector* GraphDocument::ConnectorAt(std::int32_t col, std::int32_t row) const
{
    return ::ConnectorAt(Model, col, row);
}

// Steps are made as "new Step(..., the edit)": the step's memory is taken
// before the edit, so that running out of it leaves the graph as it was.
void GraphDocument::Push(QUndoCommand* step, Changes what)
{
    // Pushing deletes the steps that were undone and not redone, and with them the vertices and
    // edges they hold.
    Steps.push(step);  // its first redo() changes nothing: the edit is made
    emit Changed(what);
}

// Runs after a step was undone or redone. A search result describes the graph as it was before
// that, so it goes. LevelsShown is tested as well as the path because a search that finds no path
// still leaves its tags on the vertices.
void GraphDocument::Replayed(Changes what)
{
    if (!Model.Path.empty() || LevelsShown) {
        Model.Path.clear();
        if (LevelsShown)
            ResetTags(Model.Nodes);
        LevelsShown = false;
        ShownRun.reset();
        what |= PathShown | Labels;
    }
    // A step may have taken out a vertex or an edge that a view points at.
    if (!Chosen.empty())
        what |= Selection;
    // Comes after the flag is set, since it empties Chosen and the test above would then find
    // nothing.
    DropSelection();
    // Views must forget their pointers before Changed makes them draw again.
    emit ReferencesDropped();
    emit Changed(what);
}

ZNode* GraphDocument::AddNode(std::int32_t col, std::int32_t row)
{
    if (Model.NodeAt(col, row))
        return nullptr;
    Record(StepJournal::AddNode(col, row));
    // A new-expression takes its memory before it evaluates the constructor's arguments (C++17),
    // which is what the order described at Push rests on.
    auto* step = new AddNodeCommand(*this, Model.AddNode(col, row));
    Push(step, Structure);
    return step->Node();
}

void GraphDocument::DeleteNode(std::int32_t col, std::int32_t row)
{
    ZNode* v = Model.NodeAt(col, row);
    if (!v)
        return;
    Record(StepJournal::DeleteNode(col, row));
    Changes what = Structure | Marks;
    if (!Model.Path.empty() && std::find(Model.Path.begin(), Model.Path.end(), v) != Model.Path.end())
        what |= PathShown;
    // The vertex leaves the selection before it leaves the graph, so Chosen names only vertices
    // that Model holds.
    if (Chosen.erase(v) != 0) {
        what |= Selection;
        emit NodeSelectionChanged(Chosen.size());
    }
    Push(new DeleteNodeCommand(*this, Model.DetachNode(v)), what);
}

ZNodeConnector* GraphDocument::ConnectNodes(ZNode* a, ZNode* b)
{
    LINTARA_ASSERT(a && b);
    if (a == b)
        return nullptr;
    // An edge that is already there is returned without a step, so a result other than null does
    // not mean that something changed.
    if (ZNodeConnector* existing = a->ConnectorTo(b))
        return existing;
    Record(StepJournal::Connect(Model, a, b));
    auto* step = new ConnectCommand(*this, Model.ConnectNodes(a, b));
    Push(step, Structure);
    return step->Edge();
}

void GraphDocument::DeleteConnector(ZNodeConnector* e)
{
    LINTARA_ASSERT(e);
    Record(StepJournal::Disconnect(Model, e->First, e->Second));
    Push(new DisconnectCommand(*this, Model.DetachConnector(e)), Structure);
}

void GraphDocument::MoveNode(ZNode* v, std::int32_t col, std::int32_t row)
{
    LINTARA_ASSERT(v);
    const Cell from{v->X, v->Y};
    if (from.Col == col && from.Row == row)
        return;
    // The entry is made while the model still shows the vertex in its old cell.
    Record(StepJournal::Move(Model, v, col, row));
    Model.MoveNode(v, col, row);
    Push(new MoveCommand(*this, v, from, Cell{col, row}), Structure);
}

void GraphDocument::SetName(ZNode* v, const std::string& text)
{
    LINTARA_ASSERT(v);
    // A name is one line of the file: a pasted line break becomes a space.
    const std::string name = HasLineBreak(text) ? JoinedLines(text) : text;
    std::string old(v->NameBytes());
    // Compares the joined text: if the vertex is already called "A B", pasting the same two words
    // with a line break between them makes no step.
    if (name == old)
        return;
    Record(StepJournal::Rename(Model, v, name));
    v->SetName(name);
    Push(new RenameCommand(*this, v, std::move(old), name), Labels);
}

void GraphDocument::MarkNode(const char* stepName, ZNode* v, bool start)
{
    // Both marks are kept because setting one can clear the other. With marks (A, B), making B the
    // start gives (B, null), and undo has to bring back (A, B). A null v takes the mark away.
    const MarkCommand::Marks from{Model.StartNode, Model.EndNode};
    ZNode*& mark = start ? Model.StartNode : Model.EndNode;
    ZNode*& otherMark = start ? Model.EndNode : Model.StartNode;
    if (v == mark)
        return;
    Record(StepJournal::Mark(Model, v, start));
    // One vertex carries one role: the vertex marked loses the other mark.
    mark = v;
    if (v && otherMark == v)
        otherMark = nullptr;
    Push(new MarkCommand(*this, stepName, from, {Model.StartNode, Model.EndNode}), Marks);
}

void GraphDocument::MarkStartNode(ZNode* v)
{
    // The name is also the key that EditCommand translates, so it has to match its entry in the
    // list of step names exactly.
    MarkNode("Tandai sebagai Verteks Awal", v, true);
}

void GraphDocument::MarkEndNode(ZNode* v)
{
    MarkNode("Tandai sebagai Verteks Akhir", v, false);
}

void GraphDocument::SelectConnector(ZNodeConnector* e)
{
    ZNodeConnector* old = Model.SelectedConnector;
    if (e == old)
        return;
    // Set directly, without a step: choosing an edge is neither undoable nor a modification.
    Model.SelectedConnector = e;
    emit SelectionChanged(old, e);
}

void GraphDocument::Search(Algorithm a)
{
    Model.Path.clear();
    ShownRun.reset();
    // Without two different marks no search runs. LevelsShown then keeps its value, because tags
    // of an earlier search are still on the vertices and have to be reset later.
    if (Model.StartNode && Model.EndNode && Model.StartNode != Model.EndNode) {
        // Breadth-first search delivers just a path, so ShownRun stays empty for it; the other
        // algorithms keep their whole run.
        if (a == Algorithm::Bfs) {
            Model.Path = FindPath(Model.StartNode, Model.EndNode, Model.Nodes);
        } else {
            ShownRun = RunSearch(a, Model.StartNode, Model.EndNode, Model.Nodes);
            Model.Path = ShownRun->Path;
        }
        LevelsShown = true;
    }
    emit Changed(PathShown | Labels);
}

std::unique_ptr<SearchStepper> GraphDocument::StepSearch()
{
    if (!Model.StartNode || !Model.EndNode || Model.StartNode == Model.EndNode)
        return nullptr;
    auto stepper = std::make_unique<SearchStepper>(Model);
    // The run of an earlier Search no longer fits what the stepper is about to show.
    ShownRun.reset();
    LevelsShown = true;  // the stepper writes them
    emit Changed(PathShown | Labels);
    return stepper;
}

std::unique_ptr<AlgorithmStepper> GraphDocument::StepSearch(Algorithm a)
{
    if (!Model.StartNode || !Model.EndNode || Model.StartNode == Model.EndNode)
        return nullptr;
    auto stepper = std::make_unique<AlgorithmStepper>(Model, a);
    ShownRun.reset();
    LevelsShown = true;
    emit Changed(PathShown | Labels);
    return stepper;
}

std::vector<SearchSummary> GraphDocument::CompareSearches()
{
    if (!Model.StartNode || !Model.EndNode || Model.StartNode == Model.EndNode)
        return {};
    return CompareAllSearches(Model);
}

void GraphDocument::ClearSearch()
{
    ResetTags(Model.Nodes);
    Model.Path.clear();
    LevelsShown = false;
    ShownRun.reset();
    emit Changed(PathShown | Labels);
}

void GraphDocument::SetFileName(const QString& name)
{
    if (name == Name)
        return;
    Name = name;
    emit FileNameChanged(Name);
}

// Leaves the file name and the Replaced signal to its callers, which send Replaced once the new
// content is in place.
void GraphDocument::Clear()
{
    Steps.clear();  // first: the steps give back what they hold
    Steps.setClean();  // also after an import, which left no clean state
    Model.ClearGraph();
    LevelsShown = false;
    ShownRun.reset();
    DropSelection();
    emit ReferencesDropped();
    emit Changed(Everything);
}

void GraphDocument::New()
{
    Clear();
    SetFileName(QString());
    emit Replaced();
}

void GraphDocument::Load(const QString& name, const MessageHandler& onMessage)
{
    Clear();
    // Set before reading, so after a failure the document carries the new name together with
    // whatever part was read.
    SetFileName(name);
    try {
        FileStream stream(QFile::encodeName(name).toStdString(), FileStream::Mode::Read);
        // Fills Model without going through the stack: loading cannot be undone, and the document
        // counts as unmodified afterwards.
        ReadGraph(Model, stream, onMessage);
    } catch (...) {
        // Whatever was read before the failure is shown.
        emit Changed(Everything);
        emit Replaced();
        throw;
    }
    emit Changed(Everything);
    emit Replaced();
}

void GraphDocument::Import(const ZGraph& graph)
{
    Clear();
    SetFileName(QString());
    CopyGraph(graph, Model);
    // An empty stack would count as saved. Without a clean state the imported graph shows as
    // modified until it is written to a file.
    Steps.resetClean();
    emit Changed(Everything);
    emit Replaced();
}

void GraphDocument::SaveToFile(const QString& name)
{
    WriteFileAtomically(QFile::encodeName(name).toStdString(), [this](TStream& out) { WriteGraph(Model, out); });
    // Reached only when the write did not throw, so a failed save leaves the document modified.
    Steps.setClean();
    Record(StepJournal::Saved());
}

// --- the vertex selection ---

void GraphDocument::DropSelection()
{
    // Sends only the count. Callers add the Selection flag to their own Changed, so that one
    // signal covers the whole change.
    if (Chosen.empty())
        return;
    Chosen.clear();
    emit NodeSelectionChanged(0);
}

std::vector<ZNode*> GraphDocument::SelectedNodes() const
{
    std::vector<ZNode*> nodes;
    nodes.reserve(Chosen.size());
    if (Chosen.empty())
        return nodes;
    // Walks the graph instead of the set, whose order is arbitrary, so that the result follows the
    // order of Model.Nodes.
    for (ZNode* v : Model.Nodes)
        if (Chosen.count(v))
            nodes.push_back(v);
    return nodes;
}

void GraphDocument::SelectNodes(const std::vector<ZNode*>& nodes)
{
    // As a set, the list loses duplicates and its order, so the same vertices in another order
    // change nothing.
    std::unordered_set<const ZNode*> chosen(nodes.begin(), nodes.end());
    if (chosen == Chosen)
        return;
    Chosen = std::move(chosen);
    emit NodeSelectionChanged(Chosen.size());
    emit Changed(Selection);
}

void GraphDocument::ToggleSelected(ZNode* v)
{
    LINTARA_ASSERT(v);
    if (Chosen.erase(v) == 0)
        Chosen.insert(v);
    emit NodeSelectionChanged(Chosen.size());
    emit Changed(Selection);
}

void GraphDocument::SelectAll()
{
    // Comparing the counts is enough, because Chosen holds no vertex from outside the graph.
    if (Chosen.size() == Model.Nodes.size())
        return;
    Chosen.clear();
    for (ZNode* v : Model.Nodes)
        Chosen.insert(v);
    emit NodeSelectionChanged(Chosen.size());
    emit Changed(Selection);
}

void GraphDocument::ClearSelection()
{
    if (Chosen.empty())
        return;
    DropSelection();
    emit Changed(Selection);
}

std::unique_ptr<ZGraph> GraphDocument::CopySelection() const
{
    auto part = std::make_unique<ZGraph>();
    std::unordered_map<const ZNode*, ZNode*> copies;
    for (ZNode* v : SelectedNodes()) {
        ZNode* copy = part->AddNode(v->X, v->Y);
        copy->SetName(v->NameBytes());
        copies.emplace(v, copy);
    }
    // Connectors holds the newest edge first: joined oldest first, the copy
    // keeps their order.
    std::vector<ZNodeConnector*> edges;
    for (ZNodeConnector* e : Model.Connectors)
        if (Chosen.count(e->First) && Chosen.count(e->Second))
            edges.push_back(e);
    // Edges made as e1, e2, e3 stand in the list as e3, e2, e1. Walking it backwards joins e1
    // first, and the copy's list comes out the same.
    for (auto e = edges.rbegin(); e != edges.rend(); ++e)
        part->ConnectNodes(copies.at((*e)->First), copies.at((*e)->Second));
    return part;
}

// --- edits of many vertices ---

namespace {

bool Shifted(std::int32_t v, std::int32_t d, std::int32_t& out)
{
    // Added in 64 bits, where the sum cannot overflow: 2147483647 plus 1 is seen to be out of
    // range and out stays untouched.
    const std::int64_t moved = std::int64_t{v} + d;
    if (moved < INT32_MIN || moved > INT32_MAX)
        return false;
    out = static_cast<std::int32_t>(moved);
    return true;
}

}  // namespace

bool GraphDocument::CanMoveNodes(const std::vector<ZNode*>& nodes, std::int32_t dCol, std::int32_t dRow) const
{
    // A cell held by a vertex that moves too is no obstacle. With vertices in columns 3 and 4
    // moved by 1, the first may land on 4 because the second leaves for 5.
    const std::unordered_set<const ZNode*> moving(nodes.begin(), nodes.end());
    for (const ZNode* v : nodes) {
        std::int32_t col = 0, row = 0;
        if (!Shifted(v->X, dCol, col) || !Shifted(v->Y, dRow, row))
            return false;
        // Another vertex may share the cell with the first one found there.
        if (ZNode* there = Model.NodeAt(col, row); there && !moving.count(there))
            return false;
    }
    return true;
}

bool GraphDocument::MoveNodes(const std::vector<ZNode*>& nodes, std::int32_t dCol, std::int32_t dRow)
{
    if (nodes.empty() || (dCol == 0 && dRow == 0) || !CanMoveNodes(nodes, dCol, dRow))
        return false;
    Record(StepJournal::MoveNodes(Model, nodes, dCol, dRow));
    // The step takes its own copy of the list before the first vertex moves, so running out of
    // memory here changes nothing in the graph.
    auto* step = new MoveNodesCommand(*this, nodes, dCol, dRow);
    for (ZNode* v : nodes)
        Model.MoveNode(v, v->X + dCol, v->Y + dRow);
    Push(step, Structure);
    return true;
}

void GraphDocument::DeleteNodes(const std::vector<ZNode*>& nodes, const char* stepName)
{
    if (nodes.empty())
        return;
    Changes what = Structure | Marks;
    for (ZNode* v : nodes)
        if (!Model.Path.empty() && std::find(Model.Path.begin(), Model.Path.end(), v) != Model.Path.end())
            what |= PathShown;
    // The step name doubles as the sign of a cut, so this text must stay the same as the one the
    // caller passes.
    Record(StepJournal::DeleteNodes(Model, nodes, std::string_view(stepName) == "Potong"));
    std::vector<DetachedNode> out;
    // Room for all entries is taken first, so push_back needs no memory while vertices are already
    // out of the graph.
    out.reserve(nodes.size());
    for (ZNode* v : nodes) {
        if (Chosen.erase(v) != 0)
            what |= Selection;
        // An edge between two of the vertices goes out with the one detached first. For A joined
        // to B, A's entry holds the edge, which is why undo puts B back before A.
        out.push_back(Model.DetachNode(v));
    }
    if (what & Selection)
        emit NodeSelectionChanged(Chosen.size());
    Push(new DeleteNodesCommand(*this, stepName, std::move(out)), what);
}

std::vector<ZNode*> GraphDocument::Paste(const ZGraph& part, Cell at)
{
    if (part.Nodes.empty())
        return {};
    const CellBox box = part.VertexBox();
    // The copy's offset: its top-left at the cell, then a column further
    // right while a cell it needs is taken.
    std::int64_t dCol = std::int64_t{at.Col} - box.ColLo;
    // For a part whose box starts at column 2 and row 5, pasted at column 10 and row 1, the offset
    // is 8 columns and -4 rows. 64 bits hold any such difference.
    const std::int64_t dRow = std::int64_t{at.Row} - box.RowLo;
    auto fits = [&](std::int64_t dc) {
        for (const ZNode* v : part.Nodes) {
            const std::int64_t col = v->X + dc, row = v->Y + dRow;
            if (col < INT32_MIN || col > INT32_MAX || row < INT32_MIN || row > INT32_MAX)
                return false;
            // The casts are sound only after the range test above.
            if (Model.NodeAt(static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)))
                return false;
        }
        return true;
    };
    while (!fits(dCol)) {
        // The rightmost vertex has reached the last column there is, so no offset further right
        // can fit and nothing is pasted.
        if (std::int64_t{box.ColHi} + dCol >= INT32_MAX)
            return {};
        ++dCol;
    }
    // Names the cell asked for, not the shifted one; the shift follows from that cell and the
    // graph as it is now.
    Record(StepJournal::Paste(part, at.Col, at.Row));
    std::vector<ZNode*> added;
    added.reserve(part.Nodes.size());
    std::unordered_map<const ZNode*, ZNode*> copies;
    for (const ZNode* v : part.Nodes) {
        ZNode* copy = Model.AddNode(static_cast<std::int32_t>(v->X + dCol), static_cast<std::int32_t>(v->Y + dRow));
        copy->SetName(v->NameBytes());
        copies.emplace(v, copy);
        added.push_back(copy);
    }
    // Joined oldest first, as in CopySelection, to keep the order of the edges.
    std::vector<const ZNodeConnector*> edges(part.Connectors.begin(), part.Connectors.end());
    for (auto e = edges.rbegin(); e != edges.rend(); ++e)
        Model.ConnectNodes(copies.at((*e)->First), copies.at((*e)->Second));
    Push(new PasteCommand(*this, added), Structure);
    // Follows Push, because the selection is not part of the step; undoing the paste drops it
    // through Replayed.
    SelectNodes(added);
    return added;
}
