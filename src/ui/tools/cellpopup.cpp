/*
 * Makes one menu and reuses it for every cell. run() enables the entries that fit the cell, waits
 * for the choice and turns the chosen action back into a Command, which runCommand() carries out
 * on the document or hands to the view. Command values double as indexes into m_items, with
 * Commands as their count, so a new command needs a row in the constructor's table too: run() uses
 * each slot without a null check.
 */
#include "cellpopup.h"

#include "dialogs.h"
#include "graphdocument.h"
#include "graphview.h"

#include <QAction>
#include <QMenu>

CellPopup::CellPopup(GraphView& view) : QObject(&view), m_view(view), m_menu(new QMenu(&view))
{
    m_menu->setObjectName("cellPopup");
    // The order here is only the order in the menu. QT_TR_NOOP marks the captions for translation;
    // tr() below translates them.
    const struct {
        Command Id;
        const char* Name;
        const char* Caption;
    } items[] = {
        {AddVertex, "actionAddVertex", QT_TR_NOOP("Tambah verteks")},
        {DeleteVertex, "actionDeleteVertex", QT_TR_NOOP("Hapus verteks")},
        {ConnectVertex, "actionConnectVertex", QT_TR_NOOP("Hubungi verteks")},
        {Disconnect, "actionDisconnect", QT_TR_NOOP("Putuskan rusuk")},
        {SetName, "actionSetName", QT_TR_NOOP("Beri Nama...")},
        {MarkStart, "actionMarkStart", QT_TR_NOOP("Tandai sebagai Verteks Awal")},
        {MarkFinish, "actionMarkFinish", QT_TR_NOOP("Tandai sebagai Verteks Akhir")},
    };
    for (const auto& item : items) {
        if (item.Id == SetName)
            m_menu->addSeparator();
        QAction* action = m_menu->addAction(tr(item.Caption));
        action->setObjectName(item.Name);
        action->setEnabled(false);
        m_items[item.Id] = action;
    }
}

void CellPopup::run(Cell cell, QPoint globalPos)
{
    const GraphDocument& document = m_view.document();
    // The last cell's settings are still on the entries, so all go off first.
    for (QAction* item : m_items)
        item->setEnabled(false);
    // A vertex is looked for before an edge and decides alone. Its mark entry stays off where it
    // already carries that mark.
    if (ZNode* v = document.NodeAt(cell.Col, cell.Row)) {
        m_items[MarkStart]->setEnabled(v != document.StartNode());
        m_items[MarkFinish]->setEnabled(v != document.EndNode());
        m_items[DeleteVertex]->setEnabled(true);
        m_items[ConnectVertex]->setEnabled(true);
        m_items[SetName]->setEnabled(true);
    } else if (document.ConnectorAt(cell.Col, cell.Row)) {
        m_items[Disconnect]->setEnabled(true);
    } else {
        m_items[AddVertex]->setEnabled(true);
    }
    QAction* chosen = Dialogs().PopupMenu(m_menu, globalPos);
    // Null means that the menu was closed without a choice.
    if (!chosen || !chosen->isEnabled())
        return;
    for (int i = 0; i < Commands; ++i)
        if (m_items[i] == chosen)
            runCommand(static_cast<Command>(i), cell);
}

void CellPopup::runCommand(Command command, Cell cell)
{
    GraphDocument& document = m_view.document();
    // Looked up again from the cell; null for the commands of an empty cell or an edge.
    ZNode* v = document.NodeAt(cell.Col, cell.Row);
    switch (command) {
    case AddVertex:
        document.AddNode(cell.Col, cell.Row);
        break;
    case DeleteVertex:
        document.DeleteNode(cell.Col, cell.Row);
        break;
    case ConnectVertex:
        // False because no button is held: the next left press ends the connection.
        if (v)
            m_view.startConnecting(v, false);
        break;
    case Disconnect:
        if (ZNodeConnector* e = document.ConnectorAt(cell.Col, cell.Row))
            document.DeleteConnector(e);
        break;
    case SetName:
        if (v)
            m_view.editName(v);
        break;
    case MarkStart:
        document.MarkStartNode(v);
        break;
    case MarkFinish:
        document.MarkEndNode(v);
        break;
    // The count, not a command; listed so that the switch covers the whole enum.
    case Commands:
        break;
    }
}
