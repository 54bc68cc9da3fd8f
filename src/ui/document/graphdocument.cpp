#include "graphdocument.h"

#include "atomicfile.h"
#include "cellgrid.h"
#include "check.h"
#include "search.h"
#include "stream.h"

#include <QFile>

#include <algorithm>
#include <cstring>

GraphDocument::GraphDocument(QObject* parent) : QObject(parent) {}

GraphDocument::~GraphDocument() = default;

ZNodeConnector* GraphDocument::ConnectorAt(std::int32_t col, std::int32_t row) const
{
    return ::ConnectorAt(Model, col, row);
}

void GraphDocument::SetModified(bool modified)
{
    if (modified == Unsaved)
        return;
    Unsaved = modified;
    emit ModifiedChanged(Unsaved);
}

ZNode* GraphDocument::AddNode(std::int32_t col, std::int32_t row)
{
    if (Model.NodeAt(col, row))
        return nullptr;
    ZNode* v = Model.AddNode(col, row);
    SetModified(true);
    emit Changed(Structure);
    return v;
}

void GraphDocument::DeleteNode(std::int32_t col, std::int32_t row)
{
    ZNode* v = Model.NodeAt(col, row);
    if (!v)
        return;
    Changes what = Structure;
    if (v == Model.StartNode || v == Model.EndNode)
        what |= Marks;
    if (!Model.Path.empty() && std::find(Model.Path.begin(), Model.Path.end(), v) != Model.Path.end())
        what |= PathShown;
    Model.DeleteNode(col, row);
    SetModified(true);
    emit Changed(what);
}

ZNodeConnector* GraphDocument::ConnectNodes(ZNode* a, ZNode* b)
{
    LINTARA_ASSERT(a && b);
    if (a == b)
        return nullptr;
    if (ZNodeConnector* existing = a->ConnectorTo(b))
        return existing;
    ZNodeConnector* e = Model.ConnectNodes(a, b);
    SetModified(true);
    emit Changed(Structure);
    return e;
}

void GraphDocument::DeleteConnector(ZNodeConnector* e)
{
    LINTARA_ASSERT(e);
    Model.DeleteConnector(e);
    SetModified(true);
    emit Changed(Structure);
}

void GraphDocument::MoveNode(ZNode* v, std::int32_t col, std::int32_t row)
{
    LINTARA_ASSERT(v);
    if (v->X == col && v->Y == row)
        return;
    Model.MoveNode(v, col, row);
    SetModified(true);
    emit Changed(Structure);
}

void GraphDocument::SetName(ZNode* v, const std::string& name)
{
    LINTARA_ASSERT(v);
    const char* old = v->GetName();
    if (name == (old ? old : ""))
        return;
    v->SetName(name.c_str());
    SetModified(true);
    emit Changed(Labels);
}

void GraphDocument::MarkNode(ZNode* v, ZNode*& mark, ZNode*& otherMark)
{
    if (v == mark)
        return;
    mark = v;
    if (v && otherMark == v)
        otherMark = nullptr;
    SetModified(true);
    emit Changed(Marks);
}

void GraphDocument::MarkStartNode(ZNode* v)
{
    MarkNode(v, Model.StartNode, Model.EndNode);
}

void GraphDocument::MarkEndNode(ZNode* v)
{
    MarkNode(v, Model.EndNode, Model.StartNode);
}

void GraphDocument::SelectConnector(ZNodeConnector* e)
{
    ZNodeConnector* old = Model.SelectedConnector;
    if (e == old)
        return;
    Model.SelectedConnector = e;
    emit SelectionChanged(old, e);
}

void GraphDocument::Search()
{
    Model.Path.clear();
    if (Model.StartNode && Model.EndNode && Model.StartNode != Model.EndNode)
        Model.Path = FindPath(Model.StartNode, Model.EndNode, Model.Nodes);
    emit Changed(PathShown | Labels);
}

void GraphDocument::SetFileName(const QString& name)
{
    if (name == Name)
        return;
    Name = name;
    emit FileNameChanged(Name);
}

void GraphDocument::Clear()
{
    Model.ClearGraph();
    emit ReferencesDropped();
    emit Changed(Everything);
}

void GraphDocument::New()
{
    Clear();
    SetFileName(QString());
    SetModified(false);
}

void GraphDocument::Load(const QString& name, const MessageHandler& onMessage)
{
    Clear();
    SetFileName(name);
    SetModified(false);
    try {
        FileStream stream(QFile::encodeName(name).toStdString(), FileStream::Mode::Read);
        ReadGraph(Model, stream, onMessage);
    } catch (...) {
        // Whatever was read before the failure is shown.
        emit Changed(Everything);
        throw;
    }
    emit Changed(Everything);
}

void GraphDocument::SaveToFile(const QString& name)
{
    WriteFileAtomically(QFile::encodeName(name).toStdString(), [this](TStream& out) { WriteGraph(Model, out); });
    SetModified(false);
}
