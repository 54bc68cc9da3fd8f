// The graph document behind the main window: it owns the graph (vertices,
// edges, the START and end marks, the selected edge, the path of the last
// search), the file name and the unsaved state, and it is the only way to
// change them. Every edit is one method named as the window's command that
// makes it, and one step on the document's undo stack (editcommands.h);
// views listen to the signals and never refresh by hand.
//
// Unsaved means that the undo stack is not where it was when the file was
// last read or saved. Undo and redo clear the path and levels of the last
// search: they belong to the graph as it was searched.
#pragma once

#include "algorithms.h"
#include "cellgrid.h"
#include "graph.h"
#include "graphfile.h"
#include "searchcomparison.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class SearchStepper;

class GraphDocument : public QObject {
    Q_OBJECT
public:
    // What a change touched, for views that keep their own copies.
    enum Change : unsigned {
        Structure = 1,   // vertices, edges or cells
        Labels = 2,      // names or search levels
        Marks = 4,       // START or the end vertex
        PathShown = 8,   // the path of the last search
        Selection = 16,  // the selected edge or vertices
        Everything = 31,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit GraphDocument(QObject* parent = nullptr);
    ~GraphDocument() override;

    // Read access for views and commands that look but do not change.
    const ZGraph& Graph() const { return Model; }
    ZNode* NodeAt(std::int32_t col, std::int32_t row) const { return Model.NodeAt(col, row); }
    ZNodeConnector* ConnectorAt(std::int32_t col, std::int32_t row) const;
    ZNode* StartNode() const { return Model.StartNode; }
    ZNode* EndNode() const { return Model.EndNode; }
    ZNodeConnector* SelectedConnector() const { return Model.SelectedConnector; }
    const std::vector<ZNode*>& Path() const { return Model.Path; }

    // --- edits: each changes what a save writes, and is one undoable step ---
    // A new vertex on the cell; none (and no step) when the cell is taken.
    ZNode* AddNode(std::int32_t col, std::int32_t row);
    // The vertex on the cell with its edges; nothing when the cell is empty.
    void DeleteNode(std::int32_t col, std::int32_t row);
    // The edge joining a and b; an existing edge or none (a == b) makes no step.
    ZNodeConnector* ConnectNodes(ZNode* a, ZNode* b);
    void DeleteConnector(ZNodeConnector* e);
    // A drag's drop; the same cell makes no step.
    void MoveNode(ZNode* v, std::int32_t col, std::int32_t row);
    // The name's bytes; an empty name leaves the vertex unnamed. The same
    // name makes no step.
    void SetName(ZNode* v, const std::string& name);
    // Marks v (or, with none, nobody) as START or the end vertex; one vertex
    // carries one role, so v loses the other mark.
    void MarkStartNode(ZNode* v);
    void MarkEndNode(ZNode* v);

    // --- edits of many vertices at once ---
    // True when every vertex can move by the same columns and rows: no cell
    // one lands on holds a vertex that stays, and none leaves the grid.
    bool CanMoveNodes(const std::vector<ZNode*>& nodes, std::int32_t dCol, std::int32_t dRow) const;
    // "Pindahkan pilihan": moves them all, or (refused) none.
    bool MoveNodes(const std::vector<ZNode*>& nodes, std::int32_t dCol, std::int32_t dRow);
    // The vertices with their edges as one step named stepName ("Hapus
    // pilihan", "Potong").
    void DeleteNodes(const std::vector<ZNode*>& nodes, const char* stepName);
    // "Tempel": a copy of part's vertices (unmarked) and edges with its
    // top-left vertex cell at the cell, moved right by whole columns until no
    // cell it needs is taken; the copy becomes the selection. None when part
    // is empty or finds no room.
    std::vector<ZNode*> Paste(const ZGraph& part, Cell at);

    // --- not edits: the file stays as it is ---
    void SelectConnector(ZNodeConnector* e);
    // The selected vertices (the vertex selection), cleared with every new
    // graph, undo and redo.
    bool IsSelected(const ZNode* v) const { return Chosen.count(v) != 0; }
    std::size_t SelectionSize() const { return Chosen.size(); }
    // The selected vertices in no order.
    const std::unordered_set<const ZNode*>& ChosenNodes() const { return Chosen; }
    // The selected vertices in the order of Nodes.
    std::vector<ZNode*> SelectedNodes() const;
    void SelectNodes(const std::vector<ZNode*>& nodes);
    void ToggleSelected(ZNode* v);
    void SelectAll();
    void ClearSelection();
    // The selected vertices (unmarked) and the edges between them, as a
    // graph of their own.
    std::unique_ptr<ZGraph> CopySelection() const;
    // Runs the search from START to the end vertex when both are set and
    // differ; the levels (or the order in which the vertices were settled)
    // and the path stay until the next search or undo.
    void Search(Algorithm a = Algorithm::Bfs);
    // The breadth-first search shown a level at a time: a stepper on the
    // graph at step 0, which changes only the levels and the path as it
    // steps (whoever steps it repaints); none without START or the end vertex.
    std::unique_ptr<SearchStepper> StepSearch();
    // Another search shown step by step, as above.
    std::unique_ptr<AlgorithmStepper> StepSearch(Algorithm a);
    // "Bandingkan": every search from START to the end vertex, timed; the
    // graph shows what it showed before. None without both marks.
    std::vector<SearchSummary> CompareSearches();
    // Every level 0 and no path.
    void ClearSearch();
    // What the last "Cari!" found when it ran a search other than
    // breadth-first (the distances the labels show come from it), while its
    // Tags are shown; none otherwise.
    const SearchRun* LastRun() const { return ShownRun ? &*ShownRun : nullptr; }

    // --- undo and redo: unlimited, cleared by New and Load ---
    QUndoStack& UndoStack() { return Steps; }
    void Undo() { Steps.undo(); }
    void Redo() { Steps.redo(); }

    // --- the file ---
    const QString& FileName() const { return Name; }
    void SetFileName(const QString& name);
    // True when the graph differs from what was last read or saved.
    bool Modified() const { return !Steps.isClean(); }
    // An empty, unnamed document.
    void New();
    // Replaces the graph with the file's (the name is kept even when the
    // read fails); bad lines go to onMessage, one call each.
    void Load(const QString& name, const MessageHandler& onMessage);
    // Replaces the graph with a copy of graph (read from another format): a
    // new document without a file name, unsaved until it is saved.
    void Import(const ZGraph& graph);
    // Writes the graph to the file, replacing it only once all is written.
    void SaveToFile(const QString& name);

signals:
    void Changed(GraphDocument::Changes what);
    // The selected edge changed from old to now (either may be none).
    void SelectionChanged(ZNodeConnector* old, ZNodeConnector* now);
    // Vertices and edges that views borrow may have left the graph (a new
    // graph, or an undo or redo): views drop their pointers into it.
    void ReferencesDropped();
    void FileNameChanged(const QString& name);
    // The vertex selection changed; count vertices are selected now.
    void NodeSelectionChanged(std::size_t count);
    void ModifiedChanged(bool modified);
    // Each edit, undo, redo and save, as a line of the step journal
    // (stepjournal.h), sent as it is made.
    void Journal(const std::string& line);
    // New, Load or Import put another graph in place, with no steps: the
    // journal starts again from it.
    void Replaced();

private:
    friend class EditCommand;
    // Sends the journal line of the edit about to be pushed.
    void Record(const std::string& line) { emit Journal(line); }
    // Records an edit that is already made, and tells the views.
    void Push(QUndoCommand* step, Changes what);
    // After an undo or redo of a step that touched what.
    void Replayed(Changes what);
    void MarkNode(const char* stepName, ZNode* v, bool start);
    // Clears the graph and the steps, and tells every view.
    void Clear();
    // Empties the vertex selection without a repaint of its own.
    void DropSelection();

    ZGraph Model;
    QString Name;
    bool LevelsShown = false;  // a search wrote levels into the vertices
    std::optional<SearchRun> ShownRun;
    std::unordered_set<const ZNode*> Chosen;
    // After Model: the steps hold detached vertices and edges of Model, and
    // go first.
    QUndoStack Steps;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GraphDocument::Changes)
