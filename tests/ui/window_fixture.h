// A main window under test: shown offscreen at a known size, with scripted
// dialogs, and helpers that act as the user would: actions found by their
// object names, mouse and keys sent to the view, results read from the
// document, the status bar and the view's picture.
#pragma once

#include "fakedialogs.h"
#include "graphdocument.h"
#include "graphview.h"
#include "mainwindow.h"
#include "searchsteps.h"
#include "steppanel.h"
#include "write_file.h"

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class WindowTest : public ::testing::Test {
protected:
    FakeDialogs dialogs;
    QTemporaryDir dir;
    MainWindow form;

    void SetUp() override
    {
        form.resize(640, 480);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    GraphDocument& Doc() { return form.document(); }
    const ZGraph& Graph() { return form.document().Graph(); }
    // The Tag of every vertex, in list order.
    std::vector<std::int32_t> Tags()
    {
        std::vector<std::int32_t> tags;
        for (const ZNode* v : Graph().Nodes)
            tags.push_back(v->Tag);
        return tags;
    }

    template <class T>
    T* Child(const char* name) const
    {
        T* found = form.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* Act(const char* name) const { return Child<QAction>(name); }
    QMenu* Menu(const char* name) const { return Child<QMenu>(name); }
    GraphView* View() const { return Child<GraphView>("graphView"); }
    QScrollBar* HBar() const { return Child<QScrollBar>("horizontalScrollBar"); }
    QScrollBar* VBar() const { return Child<QScrollBar>("verticalScrollBar"); }
    QLineEdit* NameEditor() const { return Child<QLineEdit>("nameEditor"); }
    QMenu* Popup() const { return Child<QMenu>("cellPopup"); }
    QDockWidget* Dock() const { return Child<QDockWidget>("stepDock"); }
    StepPanel* Panel() const { return form.findChild<StepPanel*>(); }
    SearchSteps& Steps() const { return *form.findChild<SearchSteps*>(); }
    QLabel* PointerStatusLabel() const { return Child<QLabel>("pointerStatus"); }
    QString PointerStatus() const { return PointerStatusLabel()->text(); }
    QString StatusText() const { return Child<QLabel>("statusText")->text(); }
    Qt::CursorShape Pointer() const { return View()->cursor().shape(); }

    // Opens a graph file of these bytes in the window's document, as a file
    // named on the command line: nothing unsaved.
    void Open(const QByteArray& bytes)
    {
        form.start({WriteFile("start.grf", bytes)});
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) { return WriteFileIn(dir, name, bytes); }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The view point at the centre of a cell.
    QPoint At(int col, int row) const
    {
        const PixelPoint p = View()->grid().CellCentre(col, row);
        return QPoint(static_cast<int>(p.X), static_cast<int>(p.Y));
    }

    void Press(Qt::MouseButton button, int col, int row, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(View(), button, keys, At(col, row));
    }
    void Release(Qt::MouseButton button, int col, int row, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseRelease(View(), button, keys, At(col, row));
    }
    void MoveTo(int col, int row) { QTest::mouseMove(View(), At(col, row)); }
    void Click(int col, int row, Qt::KeyboardModifiers keys = {})
    {
        Press(Qt::LeftButton, col, row, keys);
        Release(Qt::LeftButton, col, row, keys);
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

    QRgb Pixel(int x, int y) const { return View()->image().pixel(x, y); }
};
