// The undoable steps of the graph document, one class per kind of edit. The
// document makes the edit itself and hands the step what it needs to take it
// back, so the first redo() (which QUndoStack::push calls) changes nothing. Steps hold plain pointers
// to vertices and edges: the stack undoes and redoes in order, so every
// object a step names is in the graph, or held by a later step, whenever the
// step runs. Objects taken out of the graph live on in the step that took them
// out and are deleted with it.
#pragma once

#include "cellgrid.h"
#include "graphdocument.h"

#include <QUndoCommand>

#include <string>

class EditCommand : public QUndoCommand {
public:
    void undo() final;
    void redo() final;

protected:
    EditCommand(GraphDocument& doc, const char* name, GraphDocument::Changes touches);
    ZGraph& Graph() { return Doc.Model; }
    virtual void Undo() = 0;
    virtual void Redo() = 0;

private:
    GraphDocument& Doc;
    GraphDocument::Changes Touches;
    bool Done = true;  // the edit was made before the step was pushed
};

// "Tambah verteks": v was added.
class AddNodeCommand : public EditCommand {
public:
    AddNodeCommand(GraphDocument& doc, ZNode* v) : EditCommand(doc, "Tambah verteks", GraphDocument::Structure), V(v) {}
    ~AddNodeCommand() override { Graph().DestroyDetached(Out); }
    ZNode* Node() const { return V; }

private:
    void Undo() override { Out = Graph().DetachNode(V); }
    void Redo() override { Graph().RestoreNode(Out); }
    ZNode* V;
    DetachedNode Out;  // holds V while it is undone
};

// "Hapus verteks": the vertex and its edges were taken out into out.
class DeleteNodeCommand : public EditCommand {
public:
    DeleteNodeCommand(GraphDocument& doc, DetachedNode out)
        : EditCommand(doc, "Hapus verteks", GraphDocument::Structure | GraphDocument::Marks), V(out.Node),
          Out(std::move(out))
    {
    }
    ~DeleteNodeCommand() override { Graph().DestroyDetached(Out); }

private:
    void Undo() override { Graph().RestoreNode(Out); }
    void Redo() override { Out = Graph().DetachNode(V); }
    ZNode* V;
    DetachedNode Out;  // holds V while it is done
};

// "Hubungi verteks": e was made.
class ConnectCommand : public EditCommand {
public:
    ConnectCommand(GraphDocument& doc, ZNodeConnector* e)
        : EditCommand(doc, "Hubungi verteks", GraphDocument::Structure), E(e)
    {
    }
    ~ConnectCommand() override { Graph().DestroyDetached(Out); }
    ZNodeConnector* Edge() const { return E; }

private:
    void Undo() override { Out = Graph().DetachConnector(E); }
    void Redo() override { Graph().RestoreConnector(Out); }
    ZNodeConnector* E;
    DetachedConnector Out;
};

// "Putuskan rusuk": the edge was taken out into out.
class DisconnectCommand : public EditCommand {
public:
    DisconnectCommand(GraphDocument& doc, DetachedConnector out)
        : EditCommand(doc, "Putuskan rusuk", GraphDocument::Structure), E(out.Edge), Out(out)
    {
    }
    ~DisconnectCommand() override { Graph().DestroyDetached(Out); }

private:
    void Undo() override { Graph().RestoreConnector(Out); }
    void Redo() override { Out = Graph().DetachConnector(E); }
    ZNodeConnector* E;
    DetachedConnector Out;
};

// "Pindahkan verteks": a drag moved v from one cell to another.
class MoveCommand : public EditCommand {
public:
    MoveCommand(GraphDocument& doc, ZNode* v, Cell from, Cell to)
        : EditCommand(doc, "Pindahkan verteks", GraphDocument::Structure), V(v), From(from), To(to)
    {
    }

private:
    void Undo() override { Graph().MoveNode(V, From.Col, From.Row); }
    void Redo() override { Graph().MoveNode(V, To.Col, To.Row); }
    ZNode* V;
    Cell From;
    Cell To;
};

// "Beri Nama...": v's name changed from one text to another.
class RenameCommand : public EditCommand {
public:
    RenameCommand(GraphDocument& doc, ZNode* v, std::string from, std::string to)
        : EditCommand(doc, "Beri Nama...", GraphDocument::Labels), V(v), From(std::move(from)), To(std::move(to))
    {
    }

private:
    void Undo() override { V->SetName(From); }
    void Redo() override { V->SetName(To); }
    ZNode* V;
    std::string From;
    std::string To;
};

// "Tandai sebagai Verteks Awal" or "... Akhir": the marks were (start, end)
// and became (start, end) again.
class MarkCommand : public EditCommand {
public:
    struct Marks {
        ZNode* Start;
        ZNode* End;
    };
    MarkCommand(GraphDocument& doc, const char* name, Marks from, Marks to)
        : EditCommand(doc, name, GraphDocument::Marks), From(from), To(to)
    {
    }

private:
    void Set(Marks m)
    {
        Graph().StartNode = m.Start;
        Graph().EndNode = m.End;
    }
    void Undo() override { Set(From); }
    void Redo() override { Set(To); }
    Marks From;
    Marks To;
};

// "Pindahkan pilihan": the vertices moved by the same columns and rows.
class MoveNodesCommand : public EditCommand {
public:
    MoveNodesCommand(GraphDocument& doc, std::vector<ZNode*> nodes, std::int32_t dCol, std::int32_t dRow)
        : EditCommand(doc, "Pindahkan pilihan", GraphDocument::Structure), V(std::move(nodes)), DCol(dCol), DRow(dRow)
    {
    }

private:
    void Move(std::int32_t dCol, std::int32_t dRow)
    {
        for (ZNode* v : V)
            Graph().MoveNode(v, v->X + dCol, v->Y + dRow);
    }
    void Undo() override { Move(-DCol, -DRow); }
    void Redo() override { Move(DCol, DRow); }
    std::vector<ZNode*> V;
    std::int32_t DCol;
    std::int32_t DRow;
};

// "Hapus pilihan" or "Potong": the vertices with their edges were taken out,
// one after another, into out.
class DeleteNodesCommand : public EditCommand {
public:
    DeleteNodesCommand(GraphDocument& doc, const char* name, std::vector<DetachedNode> out)
        : EditCommand(doc, name, GraphDocument::Structure | GraphDocument::Marks), Out(std::move(out))
    {
        for (const DetachedNode& d : Out)
            V.push_back(d.Node);
    }
    ~DeleteNodesCommand() override
    {
        for (DetachedNode& d : Out)
            Graph().DestroyDetached(d);
    }

private:
    // Put back in the reverse order of taking out: each into the graph as it
    // was right after its own detach.
    void Undo() override
    {
        for (auto d = Out.rbegin(); d != Out.rend(); ++d)
            Graph().RestoreNode(*d);
    }
    void Redo() override
    {
        for (std::size_t i = 0; i < V.size(); ++i)
            Out[i] = Graph().DetachNode(V[i]);
    }
    std::vector<ZNode*> V;
    std::vector<DetachedNode> Out;  // holds the vertices while the step is done
};

// "Tempel": the vertices (with the edges among them) were added, in order.
class PasteCommand : public EditCommand {
public:
    PasteCommand(GraphDocument& doc, std::vector<ZNode*> nodes)
        : EditCommand(doc, "Tempel", GraphDocument::Structure), V(std::move(nodes)), Out(V.size())
    {
    }
    ~PasteCommand() override
    {
        for (DetachedNode& d : Out)
            Graph().DestroyDetached(d);
    }
    const std::vector<ZNode*>& Nodes() const { return V; }

private:
    void Undo() override
    {
        for (std::size_t i = V.size(); i-- > 0;)
            Out[i] = Graph().DetachNode(V[i]);
    }
    void Redo() override
    {
        for (DetachedNode& d : Out) {
            Graph().RestoreNode(d);
            d = DetachedNode{};
        }
    }
    std::vector<ZNode*> V;
    std::vector<DetachedNode> Out;  // holds the vertices while the step is undone
};
