// The editor's window on the 1000 x 600 view pixels with the maze file open,
// for the window benchmarks.
#pragma once

#include "graphview.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>

// A shown window of 1000 x 600 view pixels holding the maze file.
struct MazeWindow {
    MainWindow Form;
    GraphView* View = Form.findChild<GraphView*>();
    MazeWindow()
    {
        Form.start({QStringLiteral(LINTARA_BENCH_MAZE_FILE)});
        Form.show();
        Fit();
        if (!QTest::qWaitForWindowExposed(&Form))
            qFatal("the window was not shown");
        QApplication::processEvents();
    }
    // Gives the view 1000 x 600 pixels again (after a panel came up).
    void Fit()
    {
        Form.resize(Form.size() + QSize(1000, 600) - View->size());
        QApplication::processEvents();
    }
    QAction* Action(const char* name) const { return Form.findChild<QAction*>(name); }
    QPoint At(int col, int row) const
    {
        const PixelPoint p = View->grid().CellCentre(col, row);
        return QPoint(static_cast<int>(p.X), static_cast<int>(p.Y));
    }
};
