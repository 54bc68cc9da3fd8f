// A main window under test: shown offscreen at a known size, with scripted
// dialogs, and helpers that act as the user would.
#pragma once

#include "Main.h"
#include "canvas.h"
#include "fakedialogs.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class MainFormTest : public ::testing::Test {
protected:
    FakeDialogs dialogs;
    QTemporaryDir dir;
    TMainForm form;

    void SetUp() override
    {
        form.resize(640, 480);
        form.FormCreate({});
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    GraphDocument& Doc() { return form.Document(); }
    const ZGraph& Graph() { return form.Document().Graph(); }

    // Opens a graph file of these bytes in the window's document, as a file
    // read at start-up: nothing unsaved.
    void Open(const QByteArray& bytes)
    {
        form.LoadFromFile(WriteFile("start.grf", bytes));
    }

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The client point at the centre of a cell.
    QPoint At(int col, int row) const
    {
        const PixelPoint p = form.Grid().CellCentre(col, row);
        return QPoint(static_cast<int>(p.X), static_cast<int>(p.Y));
    }

    void Press(Qt::MouseButton button, int col, int row)
    {
        QTest::mousePress(form.Canvas, button, {}, At(col, row));
    }
    void Release(Qt::MouseButton button, int col, int row)
    {
        QTest::mouseRelease(form.Canvas, button, {}, At(col, row));
    }
    void MoveTo(int col, int row) { QTest::mouseMove(form.Canvas, At(col, row)); }
    void Click(int col, int row)
    {
        Press(Qt::LeftButton, col, row);
        Release(Qt::LeftButton, col, row);
    }
    // A right press on the cell that chooses a popup item (by object name).
    void Choose(int col, int row, const QString& item)
    {
        dialogs.PopupChoice = item;
        Press(Qt::RightButton, col, row);
        Release(Qt::RightButton, col, row);
    }

    // Types the text into the widget, one key event per character (QTest's
    // own typing knows ASCII only).
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(widget, &release);
        }
    }

    QRgb Pixel(int x, int y) const { return form.Canvas->Image().pixel(x, y); }
};
