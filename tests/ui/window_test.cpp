// The main window's structure, start-up and scrolling.
#include "window_fixture.h"

#include "Application.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QDockWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Checks the main window against fixed expectations: its menus and shortcuts, the loading of a
// file at start-up, and the scroll bars and wheel. Captions flattens a list of actions into
// strings so that a whole menu is compared at once. The tests trigger actions or send synthetic
// events, then read the outcome from the view's grid, the document or the boxes recorded in
// dialogs. Some start-up tests build a MainWindow of their own beside the fixture's form, and its
// boxes land in the same dialogs.Errors. That list grows across reads within a test until it is
// cleared, so counts and indexes there are cumulative.
QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    // A separator is written as "-", which makes its place in the menu part of the comparison.
    for (QAction* a : actions)
        captions << (a->isSeparator() ? QString("-") : a->text());
    return captions;
}

}  // namespace

TEST_F(WindowTest, HasTheMenusAndStateOfANewWindow)
{
    EXPECT_EQ(form.windowTitle(), "Penyunting Verteks");
    // text() keeps the "&" mnemonic markers, so a moved access key fails here just as a renamed
    // caption does.
    EXPECT_EQ(Captions(form.menuBar()->actions()), QStringList({"&Arsip", "S&unting", "&Tampilan", "&Cari!", "Al&goritme", "&Langkah", "&Bantuan"}));
    EXPECT_EQ(Captions(Menu("menuEdit")->actions()),
              QStringList({"Urungkan", "Ulangi", "-", "Potong", "Salin", "Tempel", "Hapus", "-", "Pilih semua"}));
    const struct {
        const char* Name;
        QKeySequence Key;
        bool Enabled;  // with nothing selected
    } editItems[] = {
        {"actionCut", QKeySequence("Ctrl+X"), false},   {"actionCopy", QKeySequence("Ctrl+C"), false},
        {"actionPaste", QKeySequence("Ctrl+V"), true},  {"actionDelete", QKeySequence("Del"), true},
        {"actionSelectAll", QKeySequence("Ctrl+A"), true},
    };
    // The item's name is streamed into the checks because a failure inside the loop would
    // otherwise not tell which row it came from.
    for (const auto& item : editItems) {
        EXPECT_EQ(Act(item.Name)->shortcut(), item.Key) << item.Name;
        EXPECT_EQ(Act(item.Name)->isEnabled(), item.Enabled) << item.Name;
    }
    EXPECT_FALSE(Act("actionUndo")->isEnabled());
    EXPECT_FALSE(Act("actionRedo")->isEnabled());
    EXPECT_EQ(Act("actionUndo")->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Z")}));
    // shortcuts() is compared as an ordered list. The first entry is the primary one, which
    // shortcut() returns, so swapping the two keys fails as well.
    EXPECT_EQ(Act("actionRedo")->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_EQ(Captions(Menu("menuFile")->actions()),
              QStringList({"Baru", "Buka...", "Buka terbaru", "&Simpan", "Simpan seb&agai...", "Impor...", "Ekspor...",
                           "Cetak...", "-", "Keluar"}));
    EXPECT_EQ(Captions(Menu("menuHelp")->actions()), QStringList({"Isi", "Ba&hasa", "Tentang kami..."}));
    EXPECT_EQ(Act("actionQuit")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(Act("actionHelpContents")->shortcut(), QKeySequence("F1"));
    EXPECT_EQ(Act("actionNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(Act("actionOpen")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(Act("actionSave")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(Act("actionSearch")->menu(), nullptr);  // a command on the menu bar itself
    EXPECT_EQ(Captions(Menu("menuSteps")->actions()),
              QStringList({"Mulai langkah demi langkah", "Langkah maju", "Langkah mundur", "Putar / Jeda", "Selesai", "-",
                           "Semua jalur terpendek", "Warnai menurut tingkat"}));
    EXPECT_EQ(Act("actionStartSteps")->shortcut(), QKeySequence("F6"));
    EXPECT_EQ(Act("actionStepForward")->shortcut(), QKeySequence("F10"));
    EXPECT_EQ(Act("actionStepBack")->shortcut(), QKeySequence("Shift+F10"));
    EXPECT_EQ(Act("actionPlayPause")->shortcut(), QKeySequence("F5"));
    EXPECT_EQ(Act("actionFinishSteps")->shortcut(), QKeySequence("Escape"));
    for (QAction* a : {Act("actionStepForward"), Act("actionStepBack"), Act("actionPlayPause"), Act("actionFinishSteps")})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << ": only while stepping";
    EXPECT_TRUE(Act("actionAllPaths")->isCheckable() && !Act("actionAllPaths")->isChecked());
    EXPECT_TRUE(Act("actionLevelColours")->isCheckable() && !Act("actionLevelColours")->isChecked());
    EXPECT_TRUE(Captions(Menu("menuView")->actions()).contains("Panel langkah"));
    EXPECT_FALSE(Dock()->isVisible());

    EXPECT_EQ(Captions(Popup()->actions()),
              QStringList({"Tambah verteks", "Hapus verteks", "Hubungi verteks", "Putuskan rusuk", "-",
                           "Beri Nama...", "Tandai sebagai Verteks Awal", "Tandai sebagai Verteks Akhir"}));
    // Separators are let through because a separator action counts as enabled by default.
    for (QAction* a : Popup()->actions())
        EXPECT_TRUE(a->isSeparator() || !a->isEnabled()) << a->text().toStdString();

    // The filter and the suffix can be read only after the commands have asked for a file, so both
    // are triggered first. The checks below on Modified, FileName and the status text therefore
    // also show that these two commands left the document unnamed and unchanged.
    Act("actionOpen")->trigger();
    Act("actionSaveAs")->trigger();
    EXPECT_EQ(dialogs.LastOpen.Filter, "Arsip verteks (*.grf)");
    EXPECT_EQ(dialogs.LastSave.DefaultSuffix, "grf");
    EXPECT_EQ(View()->grid().CellWidth, 18);
    EXPECT_EQ(View()->grid().CellHeight, 18);
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    EXPECT_FALSE(Doc().Modified());
    EXPECT_TRUE(Doc().FileName().isEmpty());
    EXPECT_TRUE(StatusText().isEmpty());
    EXPECT_FALSE(NameEditor()->isVisible());
    EXPECT_EQ(NameEditor()->size(), QSize(121, 19));
    EXPECT_TRUE(Graph().Nodes.empty());
}

TEST_F(WindowTest, StartUpLoadShowsBadLinesInOrderAndKeepsTheGoodOnes)
{
    const QString path = WriteFile("bad.grf", "NODE 1 1 A\nEDGE 1 2 3 4\nCONNECTOR 1 1 9 9\nFINISH 2 2 B\n");
    MainWindow window;
    window.start({path});
    EXPECT_EQ(window.document().FileName(), path);
    EXPECT_EQ(window.findChild<QLabel*>("statusText")->text(), path);
    EXPECT_FALSE(window.document().Modified());
    EXPECT_EQ(window.document().Graph().Nodes.size(), 2u);
    // ASSERT rather than EXPECT, since the lines below index into the list and must not run when
    // it is shorter.
    ASSERT_EQ(dialogs.Errors.size(), 2u);
    EXPECT_EQ(dialogs.Errors[0].Text, "Kesalahan kata kunci pada arsip: EDGE");
    EXPECT_EQ(dialogs.Errors[1].Text,
              "Kesalahan penghubung verteks pada arsip;\r\nX1=1  Y1=1  X2=9  Y2=9");
    EXPECT_EQ(dialogs.Errors[1].Title, "Penyunting Verteks");
}

TEST_F(WindowTest, FromTheSecondBoxOfAReadOnTheRestCanBeSkippedAndTheReadingGoesOn)
{
    std::string lines = "NODE 1 1 A\n";
    for (int i = 0; i < 1000; ++i)
        lines += "CONNECTOR 5 5 6 6\n";
    // The file now holds 1001 bad lines: 1000 connectors without vertices and the EDGE line.
    // FINISH comes last, so finding EndNode set proves that reading went on to the end after the
    // skip.
    lines += "EDGE\nFINISH 2 2 B\n";
    const QString path = WriteFile("many.grf", QByteArray::fromStdString(lines));
    dialogs.SkipAtError = 2;
    MainWindow window;
    window.start({path});
    // The skip at the second box leaves three boxes instead of 1001.
    ASSERT_EQ(dialogs.Errors.size(), 3u);
    EXPECT_FALSE(dialogs.Errors[0].OfferedSkip);
    EXPECT_TRUE(dialogs.Errors[1].OfferedSkip);
    EXPECT_TRUE(dialogs.Errors[2].OfferedSkip);
    EXPECT_EQ(window.document().Graph().Nodes.size(), 2u);
    EXPECT_NE(window.document().Graph().EndNode, nullptr);

    // The next read starts again with one box without the button.
    window.start({path});
    // The list still holds the 3 boxes of the first read. The second read skips nothing and adds
    // one for each bad line: 3 + 1001 = 1004. Its first box is therefore at index 3.
    ASSERT_EQ(dialogs.Errors.size(), 1004u);
    EXPECT_FALSE(dialogs.Errors[3].OfferedSkip);
    EXPECT_TRUE(dialogs.Errors[4].OfferedSkip);
}

TEST_F(WindowTest, ABoxShowsAtMost200CharactersOfAMessage)
{
    const std::string prefix = "Kesalahan kata kunci pada arsip: ";  // 33 characters
    const std::string smile = "\xf0\x9f\x98\x80";                  // one character, two UTF-16 units
    std::string smiles;
    for (int i = 0; i < 300; ++i)
        smiles += smile;
    // The prefix takes 33 of the 200 characters, which leaves 167 for the keyword. With 167 the
    // message is shown whole; with 168 it is cut and "..." is added on top of the 200. The last
    // row shows that characters are counted, not bytes or UTF-16 units: 167 smiles are 668 bytes
    // or 334 units, and none is split.
    const struct {
        std::string Keyword;
        QString Shown;
    } cases[] = {
        {std::string(167, 'K'), QString::fromStdString(prefix + std::string(167, 'K'))},
        {std::string(168, 'K'), QString::fromStdString(prefix + std::string(167, 'K') + "...")},
        {std::string(1 << 20, 'K'), QString::fromStdString(prefix + std::string(167, 'K') + "...")},
        {smiles, QString::fromStdString(prefix + smiles.substr(0, 167 * 4) + "...")},
    };
    for (const auto& c : cases) {
        // Without clearing, the boxes of earlier rows would still be counted and Errors[0] would
        // be the first row's.
        dialogs.Errors.clear();
        form.start({WriteFile("long.grf", QByteArray::fromStdString(c.Keyword + " 1 1\n"))});
        ASSERT_EQ(dialogs.Errors.size(), 1u);
        EXPECT_EQ(dialogs.Errors[0].Text, c.Shown) << c.Keyword.size();
    }
}

// The bars' arrows, troughs, thumb and ends, at the actual size.
TEST_F(WindowTest, ScrollBarActionsMoveTheOriginAsTheTableSays)
{
    // The origin moves against the bar: a step forward takes one cell of 18 pixels off it, 100 -
    // 18 = 82, and a page takes 20. The thumb and end actions leave it at 100.
    const struct {
        QAbstractSlider::SliderAction Action;
        int Expected;  // the origin after the action, starting from 100
    } cases[] = {
        {QAbstractSlider::SliderSingleStepSub, 118}, {QAbstractSlider::SliderSingleStepAdd, 82},
        {QAbstractSlider::SliderPageStepSub, 120},   {QAbstractSlider::SliderPageStepAdd, 80},
        {QAbstractSlider::SliderMove, 100},          {QAbstractSlider::SliderToMinimum, 100},
        {QAbstractSlider::SliderToMaximum, 100},     {QAbstractSlider::SliderNoAction, 100},
    };
    for (const auto& c : cases) {
        // Only the origin is put back for each row, not the bars' values. The results hold all the
        // same, because an arrow or page action shifts the origin from where it is instead of
        // deriving it from the bar's value.
        View()->setGrid(ActualSize.Grid(100, 100));
        HBar()->triggerAction(c.Action);
        VBar()->triggerAction(c.Action);
        EXPECT_EQ(View()->grid().OriginX, c.Expected) << static_cast<int>(c.Action);
        EXPECT_EQ(View()->grid().OriginY, c.Expected) << static_cast<int>(c.Action);
    }
}

TEST_F(WindowTest, ArrowStepsMoveByCellsAndAReleasedThumbJumps)
{
    QScrollBar* bar = HBar();
    EXPECT_EQ(bar->minimum(), -form.frameGeometry().width());
    EXPECT_EQ(bar->maximum(), form.frameGeometry().width());
    EXPECT_EQ(bar->width(), View()->width() - VBar()->width());
    for (int i = 0; i < 3; ++i)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One arrow step is 18 pixels for the origin but 1 for the bar's value, so the two drift
    // apart: -54 against 3.
    EXPECT_EQ(View()->grid().OriginX, -3 * 18);
    EXPECT_EQ(bar->value(), 3);
    // The signal is emitted directly, without a drag. On release the origin is taken from the
    // bar's value, negated, so it jumps from -54 to -3.
    emit bar->sliderReleased();
    EXPECT_EQ(View()->grid().OriginX, -3);

    // At the start of its range the bar no longer moves; the origin still does.
    bar->setValue(bar->minimum());
    // QAbstractSlider emits valueChanged only when the value really changes, so a view that
    // followed that signal alone would stand still here. The origin is read after setValue so that
    // only the arrow's own effect is measured.
    const std::int64_t before = View()->grid().OriginX;
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(View()->grid().OriginX, before + 18);
    EXPECT_FALSE(Doc().Modified());  // scrolling changes nothing a save writes
}

TEST_F(WindowTest, TheWheelStepsTheViewAndTheThumbALineANotch)
{
    const int cell = 18;
    // An angle delta of 120 is one notch. A notch moves the origin by one cell and the bar by 1 in
    // the opposite direction, so 240 gives +36 and -2. Shift sends a vertical turn to the
    // horizontal axis. Parts of a notch add up across events: -60 and -50 make -110 and move
    // nothing, while -60 and -60 complete a notch.
    const struct {
        QWidget* Target;
        Qt::KeyboardModifiers Modifiers;
        QList<QPoint> Turns;  // angle deltas, one wheel event each
        int OriginX, OriginY, HValue, VValue;
    } cases[] = {
        {View(), Qt::NoModifier, {{0, -120}}, 0, -cell, 0, 1},
        {View(), Qt::NoModifier, {{0, 240}}, 0, 2 * cell, 0, -2},
        {VBar(), Qt::NoModifier, {{0, -120}}, 0, -cell, 0, 1},
        {HBar(), Qt::NoModifier, {{-120, 0}}, -cell, 0, 1, 0},
        {View(), Qt::ShiftModifier, {{0, -120}}, -cell, 0, 1, 0},
        {View(), Qt::ShiftModifier, {{0, 120}}, cell, 0, -1, 0},
        {View(), Qt::NoModifier, {{0, -60}, {0, -50}}, 0, 0, 0, 0},  // not yet a notch
        {View(), Qt::NoModifier, {{0, -60}, {0, -60}}, 0, -cell, 0, 1},
    };
    auto turn = [](QWidget* target, QPoint delta, Qt::KeyboardModifiers modifiers) {
        // The pixel delta is left empty, so the angle delta is the only movement the event
        // carries.
        QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), delta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    };
    int row = 0;
    for (const auto& c : cases) {
        // Turning the wheel back at the end of a row can move the view and the bars again, so both
        // are reset before the next row.
        View()->setGrid(ActualSize.Grid(0, 0));
        HBar()->setValue(0);
        VBar()->setValue(0);
        QPoint total;
        for (const QPoint& delta : c.Turns) {
            turn(c.Target, delta, c.Modifiers);
            total += delta;
        }
        EXPECT_EQ(View()->grid().OriginX, c.OriginX) << "row " << row;
        EXPECT_EQ(View()->grid().OriginY, c.OriginY) << "row " << row;
        EXPECT_EQ(HBar()->value(), c.HValue) << "row " << row;
        EXPECT_EQ(VBar()->value(), c.VValue) << "row " << row;
        // Turned back as far, nothing of a notch is left for the next row.
        turn(c.Target, -total, c.Modifiers);
        ++row;
    }
}

TEST_F(WindowTest, TheScrollBarsHaveNoMenuOfTheirOwn)
{
    for (QScrollBar* bar : {HBar(), VBar()}) {
        bool opened = false;
        // The timer is set before the event is sent: a menu that runs its own event loop would
        // block sendEvent, and only this callback could close it.
        QTimer::singleShot(100, [&] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                opened = true;
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bar, &event);
        // Waiting longer than the timer's 100 ms lets it fire while "opened", which it captures by
        // reference, still exists. It also catches a menu that opens without blocking.
        QTest::qWait(150);
        EXPECT_FALSE(opened) << bar->objectName().toStdString();
    }
}

TEST_F(WindowTest, AStartUpFileThatCannotBeOpenedIsReportedAndKeepsItsName)
{
    const QString missing = dir.filePath("nope.grf");
    MainWindow window;
    RunHandler([&]() { window.start({missing}); });
    ASSERT_EQ(dialogs.Errors.size(), 1u);
    EXPECT_EQ(dialogs.Errors[0].Text, "Cannot open file " + missing + ".");
    EXPECT_EQ(dialogs.Errors[0].Title, "Lintara");
    // The document takes the name although nothing was read: the graph stays empty and unmodified,
    // and the status bar shows the missing path.
    EXPECT_EQ(window.document().FileName(), missing);
    EXPECT_EQ(window.findChild<QLabel*>("statusText")->text(), missing);
    EXPECT_TRUE(window.document().Graph().Nodes.empty());
    EXPECT_FALSE(window.document().Modified());
}

TEST_F(WindowTest, UndoItemTakesTheLastStepBack)
{
    // The vertex is added on the document directly, not through the window. trigger() does nothing
    // on a disabled action, and this one starts disabled, so the test also shows that the item
    // becomes enabled once there is a step to undo.
    Doc().AddNode(2, 2);
    Act("actionUndo")->trigger();
    EXPECT_TRUE(Graph().Nodes.empty());
}
