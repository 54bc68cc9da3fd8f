// The main window's structure, start-up and scrolling.
#include "mainform_fixture.h"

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

// Turns a menu into one list that can be compared whole, so a missing, extra or misplaced item
// fails the test. Separators become "-", and the ampersands that mark access keys stay in the
// text, as in "&Simpan".
QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (QAction* a : actions)
        captions << (a->isSeparator() ? QString("-") : a->text());
    return captions;
}

}  // namespace

TEST_F(MainFormTest, HasTheMenusAndStateOfANewWindow)
{
    // The fixture has already called FormCreate with no file and shown the window, so these are
    // the values a user meets before doing anything.
    EXPECT_EQ(form.windowTitle(), "Penyunting Verteks");
    EXPECT_EQ(Captions(form.menuBar()->actions()), QStringList({"Arsip", "Sunting", "Tampilan", "Cari!", "Langkah", "Bantuan"}));
    EXPECT_EQ(Captions(form.Edit1->actions()), QStringList({"Urungkan", "Ulangi"}));
    EXPECT_FALSE(form.Undo1->isEnabled());
    EXPECT_FALSE(form.Redo1->isEnabled());
    EXPECT_EQ(form.Undo1->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Z")}));
    EXPECT_EQ(form.Redo1->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_EQ(Captions(form.File1->actions()),
              QStringList({"Baru", "Buka...", "&Simpan", "Simpan seb&agai...", "Impor...", "Ekspor...", "Cetak...", "-",
                         "Keluar"}));
    EXPECT_EQ(Captions(form.Help1->actions()), QStringList({"Isi", "Tentang kami..."}));
    EXPECT_EQ(form.New1->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(form.Open1->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(form.Save1->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(form.Search1->menu(), nullptr);  // a command on the menu bar itself
    EXPECT_EQ(Captions(form.Step1->actions()),
              QStringList({"Mulai langkah demi langkah", "Langkah maju", "Langkah mundur", "Putar / Jeda", "Selesai", "-",
                           "Semua jalur terpendek", "Warnai menurut tingkat"}));
    EXPECT_EQ(form.StartSteps1->shortcut(), QKeySequence("F6"));
    EXPECT_EQ(form.StepForward1->shortcut(), QKeySequence("F10"));
    EXPECT_EQ(form.StepBack1->shortcut(), QKeySequence("Shift+F10"));
    EXPECT_EQ(form.PlayPause1->shortcut(), QKeySequence("F5"));
    EXPECT_EQ(form.FinishSteps1->shortcut(), QKeySequence("Escape"));
    // These four act on a running search, so they must start disabled. "Mulai langkah demi
    // langkah" is left out of the list.
    for (QAction* a : {form.StepForward1, form.StepBack1, form.PlayPause1, form.FinishSteps1})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << ": only while stepping";
    EXPECT_TRUE(form.AllPaths1->isCheckable() && !form.AllPaths1->isChecked());
    EXPECT_TRUE(form.LevelColours1->isCheckable() && !form.LevelColours1->isChecked());
    EXPECT_TRUE(Captions(form.View1->actions()).contains("Panel langkah"));
    EXPECT_FALSE(form.StepDock->isVisible());

    EXPECT_EQ(Captions(form.Popup->actions()),
              QStringList({"Tambah verteks", "Hapus verteks", "Hubungi verteks", "Putuskan rusuk", "-",
                           "Beri Nama...", "Tandai sebagai Verteks Awal", "Tandai sebagai Verteks Akhir"}));
    // No cell has been pressed yet, so the popup has nothing to act on and every item that is not
    // a separator is disabled.
    for (QAction* a : form.Popup->actions())
        EXPECT_TRUE(a->isSeparator() || !a->isEnabled()) << a->text().toStdString();

    EXPECT_EQ(form.OpenDialog1.Filter, "Arsip verteks (*.grf)");
    EXPECT_EQ(form.SaveDialog1.DefaultSuffix, "grf");
    // The pixel positions in the stepping tests are worked out from this cell size and must change
    // with it.
    EXPECT_EQ(form.CellWidth, 18);
    EXPECT_EQ(form.CellHeight, 18);
    EXPECT_EQ(form.MouseMode, Idle);
    EXPECT_FALSE(Doc().Modified());
    EXPECT_TRUE(Doc().FileName().isEmpty());
    EXPECT_TRUE(form.StatusBarText().isEmpty());
    EXPECT_FALSE(form.NameEdit->isVisible());
    EXPECT_EQ(form.NameEdit->size(), QSize(121, 19));
    EXPECT_TRUE(Graph().Nodes.empty());
}

TEST_F(MainFormTest, StartUpLoadShowsBadLinesInOrderAndKeepsTheGoodOnes)
{
    // The second line has an unknown keyword and the third names (9, 9), where no vertex exists.
    // The good lines around them must still give two vertices, so a bad line is reported and
    // passed over without ending the read.
    const QString path = WriteFile("bad.grf", "NODE 1 1 A\nEDGE 1 2 3 4\nCONNECTOR 1 1 9 9\nFINISH 2 2 B\n");
    // A second window, separate from the fixture's, because a start-up file is handed to
    // FormCreate and the fixture has already called that with none. Its error boxes arrive in the
    // same scripted dialogs.
    TMainForm window;
    window.FormCreate({path});
    EXPECT_EQ(window.Document().FileName(), path);
    EXPECT_EQ(window.StatusBarText(), path);
    // Lines lost in reading do not count as an edit, so the document starts unmodified.
    EXPECT_FALSE(window.Document().Modified());
    EXPECT_EQ(window.Document().Graph().Nodes.size(), 2u);
    ASSERT_EQ(dialogs.Errors.size(), 2u);
    EXPECT_EQ(dialogs.Errors[0].Text, "Kesalahan kata kunci pada arsip: EDGE");
    EXPECT_EQ(dialogs.Errors[1].Text,
              "Kesalahan penghubung verteks pada arsip;\r\nX1=1  Y1=1  X2=9  Y2=9");
    EXPECT_EQ(dialogs.Errors[1].Title, "Penyunting Verteks");
}

TEST_F(MainFormTest, FromTheSecondBoxOfAReadOnTheRestCanBeSkippedAndTheReadingGoesOn)
{
    std::string lines = "NODE 1 1 A\n";
    // The 1000 connectors join cells without vertices and the EDGE line has an unknown keyword, so
    // one full read has 1001 errors. FINISH comes after them all and shows whether the reading
    // went on.
    for (int i = 0; i < 1000; ++i)
        lines += "CONNECTOR 5 5 6 6\n";
    lines += "EDGE\nFINISH 2 2 B\n";
    const QString path = WriteFile("many.grf", QByteArray::fromStdString(lines));
    // Counts from zero over the recorded boxes: the skip is taken at Errors[2], the third box,
    // which is therefore the last one of this read.
    dialogs.SkipAtError = 2;
    TMainForm window;
    window.FormCreate({path});
    ASSERT_EQ(dialogs.Errors.size(), 3u);
    EXPECT_FALSE(dialogs.Errors[0].OfferedSkip);
    EXPECT_TRUE(dialogs.Errors[1].OfferedSkip);
    EXPECT_TRUE(dialogs.Errors[2].OfferedSkip);
    EXPECT_EQ(window.Document().Graph().Nodes.size(), 2u);
    // The end mark comes from the file's last line, so skipping silences the remaining boxes but
    // does not stop the reading.
    EXPECT_NE(window.Document().Graph().EndNode, nullptr);

    // The next read starts again with one box without the button.
    window.LoadFromFile(path);
    // The 3 boxes of the first read plus all 1001 of the second. The skip position has already
    // been passed, so nothing is skipped this time, and the choice made in the first read has not
    // carried over.
    ASSERT_EQ(dialogs.Errors.size(), 1004u);
    EXPECT_FALSE(dialogs.Errors[3].OfferedSkip);
    EXPECT_TRUE(dialogs.Errors[4].OfferedSkip);
}

TEST_F(MainFormTest, ABoxShowsAtMost200CharactersOfAMessage)
{
    const std::string prefix = "Kesalahan kata kunci pada arsip: ";  // 33 characters
    const std::string smile = "\xf0\x9f\x98\x80";                  // one character, two UTF-16 units
    std::string smiles;
    for (int i = 0; i < 300; ++i)
        smiles += smile;
    // The prefix takes 33 of the 200 characters, which leaves 167 for the keyword. With 167 the
    // message is shown whole; with 168 it is cut to 200 characters and "..." is added after them.
    // The last case counts characters, not bytes or UTF-16 units: 167 smiles are 668 bytes of
    // UTF-8, and a cut by units would keep fewer of them.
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
        // Each case must find exactly one box, so the boxes of the case before are dropped first.
        dialogs.Errors.clear();
        form.LoadFromFile(WriteFile("long.grf", QByteArray::fromStdString(c.Keyword + " 1 1\n")));
        ASSERT_EQ(dialogs.Errors.size(), 1u);
        EXPECT_EQ(dialogs.Errors[0].Text, c.Shown) << c.Keyword.size();
    }
}

TEST_F(MainFormTest, ScrollCodesMoveTheOriginAsTheTableSays)
{
    // A line moves by one cell, 100 + 18 = 118 or 100 - 18 = 82, and a page by 20 pixels. The "up"
    // codes raise the origin and the "down" codes lower it. The remaining codes in the table leave
    // it alone.
    const struct {
        TScrollCode Code;
        int Expected;  // OriginX after the code, starting from 100
    } cases[] = {
        {TScrollCode::LineUp, 118},  {TScrollCode::LineDown, 82}, {TScrollCode::PageUp, 120},
        {TScrollCode::PageDown, 80}, {TScrollCode::Track, 100},   {TScrollCode::Top, 100},
        {TScrollCode::Bottom, 100},  {TScrollCode::EndScroll, 100},
    };
    for (const auto& c : cases) {
        form.OriginX = 100;
        form.OriginY = 100;
        // The handlers are called directly with position 7, which shows that none of these codes
        // takes the origin from the position.
        form.HScrollBarScroll(c.Code, 7);
        form.VScrollBarScroll(c.Code, 7);
        EXPECT_EQ(form.OriginX, c.Expected) << static_cast<int>(c.Code);
        EXPECT_EQ(form.OriginY, c.Expected) << static_cast<int>(c.Code);
    }
}

TEST_F(MainFormTest, ArrowStepsMoveByCellsAndAReleasedThumbJumps)
{
    QScrollBar* bar = form.HScrollBar;
    // The range is one frame width to either side of zero, and the bar stops short of the canvas
    // edge by the width of the vertical bar.
    EXPECT_EQ(bar->minimum(), -form.frameGeometry().width());
    EXPECT_EQ(bar->maximum(), form.frameGeometry().width());
    EXPECT_EQ(bar->width(), form.Canvas->width() - form.VScrollBar->width());
    for (int i = 0; i < 3; ++i)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One arrow step moves the thumb by 1 but the origin by a whole cell the other way, so three
    // steps give value 3 and origin -54.
    EXPECT_EQ(form.OriginX, -3 * form.CellWidth);
    EXPECT_EQ(bar->value(), 3);
    // Letting go of the thumb sets the origin to minus the bar's value in pixels, so it jumps from
    // -54 to -3. The signal is emitted by hand because no real drag takes place.
    emit bar->sliderReleased();
    EXPECT_EQ(form.OriginX, -3);

    // At the start of its range the bar no longer moves; the origin still does.
    bar->setValue(bar->minimum());
    const int before = form.OriginX;
    // The value cannot go below the minimum, so no change of value is signalled here. The origin
    // has to follow the step action itself, which Qt reports even when the value stays put.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(form.OriginX, before + form.CellWidth);
    EXPECT_FALSE(Doc().Modified());  // scrolling changes nothing a save writes
}

TEST_F(MainFormTest, TheWheelStepsTheViewAndTheThumbALineANotch)
{
    const int cell = form.CellWidth;
    // A notch is 120 units of angle and moves the origin by one cell and the thumb by one line,
    // with opposite signs. Shift sends a vertical turn to the horizontal axis. Smaller turns add
    // up: -60 and -50 make -110 and move nothing, while -60 and -60 reach a notch.
    const struct {
        QWidget* Target;
        Qt::KeyboardModifiers Modifiers;
        QList<QPoint> Turns;  // angle deltas, one wheel event each
        int OriginX, OriginY, HValue, VValue;
    } cases[] = {
        {form.Canvas, Qt::NoModifier, {{0, -120}}, 0, -cell, 0, 1},
        {form.Canvas, Qt::NoModifier, {{0, 240}}, 0, 2 * cell, 0, -2},
        {form.VScrollBar, Qt::NoModifier, {{0, -120}}, 0, -cell, 0, 1},
        {form.HScrollBar, Qt::NoModifier, {{-120, 0}}, -cell, 0, 1, 0},
        {form.Canvas, Qt::ShiftModifier, {{0, -120}}, -cell, 0, 1, 0},
        {form.Canvas, Qt::ShiftModifier, {{0, 120}}, cell, 0, -1, 0},
        {form.Canvas, Qt::NoModifier, {{0, -60}, {0, -50}}, 0, 0, 0, 0},  // not yet a notch
        {form.Canvas, Qt::NoModifier, {{0, -60}, {0, -60}}, 0, -cell, 0, 1},
    };
    auto turn = [](QWidget* target, QPoint delta, Qt::KeyboardModifiers modifiers) {
        // The pixel delta is left null, so the angle delta alone describes the turn. The event
        // goes straight to the target, wherever the real pointer is.
        QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), delta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    };
    int row = 0;
    for (const auto& c : cases) {
        // Origins and thumbs are set back separately, since setting a bar's value is not relied on
        // to move the view.
        form.OriginX = form.OriginY = 0;
        form.HScrollBar->setValue(0);
        form.VScrollBar->setValue(0);
        QPoint total;
        for (const QPoint& delta : c.Turns) {
            turn(c.Target, delta, c.Modifiers);
            total += delta;
        }
        EXPECT_EQ(form.OriginX, c.OriginX) << "row " << row;
        EXPECT_EQ(form.OriginY, c.OriginY) << "row " << row;
        EXPECT_EQ(form.HScrollBar->value(), c.HValue) << "row " << row;
        EXPECT_EQ(form.VScrollBar->value(), c.VValue) << "row " << row;
        // Turned back as far, nothing of a notch is left for the next row.
        turn(c.Target, -total, c.Modifiers);
        ++row;
    }
}

TEST_F(MainFormTest, TheScrollBarsHaveNoMenuOfTheirOwn)
{
    for (QScrollBar* bar : {form.HScrollBar, form.VScrollBar}) {
        bool opened = false;
        // Set before the event is sent, because Qt's own scroll bar menu runs its own event loop
        // and would hold up sendEvent until it closes. The timer fires inside that loop, notes the
        // menu and closes it.
        QTimer::singleShot(100, [&] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                opened = true;
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bar, &event);
        // Longer than the timer's 100 ms, so the check has run even when no menu opened, and it
        // has run before the variable it refers to goes out of scope.
        QTest::qWait(150);
        EXPECT_FALSE(opened) << bar->objectName().toStdString();
    }
}

TEST_F(MainFormTest, AStartUpFileThatCannotBeOpenedIsReportedAndKeepsItsName)
{
    const QString missing = dir.filePath("nope.grf");
    TMainForm window;
    // The failed open must end as one error box and not escape into the test. Its title is
    // "Lintara", unlike the boxes for bad lines, which carry the window's title.
    RunHandler([&]() { window.FormCreate({missing}); });
    ASSERT_EQ(dialogs.Errors.size(), 1u);
    EXPECT_EQ(dialogs.Errors[0].Text, "Cannot open file " + missing + ".");
    EXPECT_EQ(dialogs.Errors[0].Title, "Lintara");
    // The document takes the name even though nothing was read, and the status bar shows it too.
    EXPECT_EQ(window.Document().FileName(), missing);
    EXPECT_EQ(window.StatusBarText(), missing);
    EXPECT_TRUE(window.Document().Graph().Nodes.empty());
    EXPECT_FALSE(window.Document().Modified());
}

TEST_F(MainFormTest, UndoItemTakesTheLastStepBack)
{
    // The undo item starts disabled, and triggering a disabled action does nothing. An empty graph
    // afterwards therefore also shows that the edit, made through the document, enabled the item.
    Doc().AddNode(2, 2);
    form.Undo1->trigger();
    EXPECT_TRUE(Graph().Nodes.empty());
}
