// The popup menu of a cell: it offers only what fits the cell ("Tambah
// verteks" on an empty cell that no edge passes through; "Putuskan rusuk"
// where an edge passes; the rest on a vertex) and runs the chosen command on
// that cell.
#pragma once

#include "cellgrid.h"

#include <QObject>

class GraphView;
class QAction;
class QMenu;

class CellPopup : public QObject {
    Q_OBJECT
public:
    explicit CellPopup(GraphView& view);

    // Shows the menu at the global point and runs what is chosen there.
    void run(Cell cell, QPoint globalPos);

private:
    enum Command { AddVertex, DeleteVertex, ConnectVertex, Disconnect, SetName, MarkStart, MarkFinish, Commands };
    void runCommand(Command command, Cell cell);

    GraphView& m_view;
    QMenu* m_menu;
    QAction* m_items[Commands] = {};
};
