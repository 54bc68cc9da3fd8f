// The editor's window on the 1000 x 600 client pixels with the maze file
// open, for the window benchmarks.
#pragma once

#include "Main.h"
#include "canvas.h"

#include <QApplication>
#include <QTest>

// A shown window of 1000 x 600 client pixels holding the maze file.
struct MazeWindow {
    TMainForm Form;
    MazeWindow()
    {
        Form.FormCreate({QStringLiteral(LINTARA_BENCH_MAZE_FILE)});
        Form.show();
        Fit();
        if (!QTest::qWaitForWindowExposed(&Form))
            qFatal("the window was not shown");
        QApplication::processEvents();
    }
    // Gives the client area 1000 x 600 pixels again (after a panel came up).
    void Fit()
    {
        Form.resize(Form.size() + QSize(1000, 600) - Form.Canvas->size());
        QApplication::processEvents();
    }
    QPoint At(int col, int row) const
    {
        const PixelPoint p = Form.Grid().CellCentre(col, row);
        return QPoint(static_cast<int>(p.X), static_cast<int>(p.Y));
    }
};
