// New, Open, Save, Save As, the unsaved-changes question and closing.
#include "window_fixture.h"

#include "Application.h"
#include "dialogtexts.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

namespace {

// Three vertices in a row of two edges, the middle one with an empty name, so a vertex count of 3
// tells this graph from the one-vertex graphs the tests make by hand.
const QByteArray Example = "START 1 1 A\nNODE 4 1 \nFINISH 4 5 B\nCONNECTOR 4 1 4 5\nCONNECTOR 1 1 4 1\n";

// Drives the main window through its menu actions while scripted dialogs stand in for the user. A
// command runs its dialogs inside trigger(), so Answers, OpenNames and SaveNames must be filled
// before Run, and the result can be checked as soon as it returns. A dialog with no scripted reply
// counts as cancelled, which several tests rely on. Questions, Errors and the dialog counters add
// up over a whole test, so later checks expect running totals.
class DocumentTest : public WindowTest {
protected:
    // Runs a menu command as the user does, errors shown as the program shows them.
    void Run(QAction* command) { command->trigger(); }

    // A changed, unnamed graph of one vertex.
    void MakeChangedGraph() { Doc().AddNode(3, 3); }
};

}  // namespace

TEST_F(DocumentTest, NewAndOpenAskOnlyWhenTheGraphHasChanges)
{
    const QString path = WriteFile("a.grf", Example);
    Run(Act("actionNew"));
    EXPECT_TRUE(dialogs.Questions.empty());

    // Moves the view off its usual origin first, since a reset by Open would otherwise go
    // unnoticed.
    View()->setGrid(ActualSize.Grid(-40, 0));
    dialogs.OpenNames = {path};
    Run(Act("actionOpen"));
    EXPECT_TRUE(dialogs.Questions.empty());
    EXPECT_EQ(Graph().Nodes.size(), 3u);
    EXPECT_EQ(Doc().FileName(), path);
    EXPECT_EQ(StatusText(), path);
    EXPECT_FALSE(Doc().Modified());
    EXPECT_EQ(View()->grid().OriginX, -40);  // the view stays where it was

    Doc().AddNode(9, 9);
    // No lets New go ahead without saving: graph, file name and status text are all emptied.
    dialogs.Answers = {Answer::No};
    Run(Act("actionNew"));
    EXPECT_EQ(dialogs.Questions.size(), 1u);
    EXPECT_TRUE(Graph().Nodes.empty());
    EXPECT_TRUE(Doc().FileName().isEmpty());
    EXPECT_TRUE(StatusText().isEmpty());
}

// Runs New or Open on a changed graph for each way through the question. The counts of save and
// open dialogs show how far the command got before it stopped.
TEST_F(DocumentTest, TheQuestionsAnswersDecideWhatHappens)
{
    // One run: the command, the scripted replies and what must be left afterwards.
    struct Case {
        const char* Name;
        bool Open;             // Open, else New
        Answer Reply;
        QString SaveAs;        // the save dialog's answer ("" cancels)
        bool Cleared;          // the graph was replaced
        int SaveDialogs;
        int OpenDialogs;
    };
    const QString target = dir.filePath("saved.grf");
    // A cancelled step ends the command. In "Open, Yes, save dialog cancelled" one save dialog
    // appears and no open dialog follows. In "Open, No, open dialog cancelled" the graph stays
    // although the user gave it up, because nothing is replaced until a file has been chosen.
    const Case cases[] = {
        {"New, Yes, saved", false, Answer::Yes, target, true, 1, 0},
        {"New, Yes, save dialog cancelled", false, Answer::Yes, "", false, 1, 0},
        {"New, No", false, Answer::No, "", true, 0, 0},
        {"New, Cancel", false, Answer::Cancel, "", false, 0, 0},
        {"Open, No, open dialog cancelled", true, Answer::No, "", false, 0, 1},
        {"Open, Cancel", true, Answer::Cancel, "", false, 0, 0},
        {"Open, Yes, save dialog cancelled", true, Answer::Yes, "", false, 1, 0},
    };
    for (const Case& c : cases) {
        // A window and a script of its own for each case, so that counters start at zero and no
        // graph or reply is carried over. The script, not the fixture's dialogs, receives this
        // window's questions.
        MainWindow window;
        FakeDialogs script;
        window.document().AddNode(3, 3);
        script.Answers = {c.Reply};
        // An empty name is not scripted at all, which makes the save dialog answer as if
        // cancelled.
        if (!c.SaveAs.isEmpty())
            script.SaveNames = {c.SaveAs};
        // Looked up in this window, because Act() would find the action of the fixture's form.
        window.findChild<QAction*>(c.Open ? "actionOpen" : "actionNew")->trigger();
        // Must stop the test on failure, as the next lines index the first question.
        ASSERT_EQ(script.Questions.size(), 1u) << c.Name;
        EXPECT_EQ(script.Questions[0].Text, "Arsip belum disimpan.\r\nSimpan sekarang?");
        EXPECT_EQ(script.Questions[0].Title, "Penyunting Verteks");
        EXPECT_EQ(script.SaveDialogs, c.SaveDialogs) << c.Name;
        EXPECT_EQ(script.OpenDialogs, c.OpenDialogs) << c.Name;
        EXPECT_EQ(window.document().Graph().Nodes.empty(), c.Cleared) << c.Name;
        // Modified mirrors Cleared: a replaced graph starts clean, while a kept one still has its
        // unsaved vertex.
        EXPECT_EQ(window.document().Modified(), !c.Cleared) << c.Name;
        if (!c.SaveAs.isEmpty()) {
            // The blank after the coordinates stays even when the name is empty.
            EXPECT_EQ(ReadFile(c.SaveAs), "NODE 3 3 \n") << c.Name;
        }
    }
}

// Save As gives the document a name and leaves the disk alone; only Save writes.
TEST_F(DocumentTest, SaveAsOnlyNamesAndSaveWritesWithoutAsking)
{
    MakeChangedGraph();
    dialogs.SaveNames = {dir.filePath("named.grf")};
    Run(Act("actionSaveAs"));
    EXPECT_EQ(Doc().FileName(), dir.filePath("named.grf"));
    EXPECT_EQ(StatusText(), Doc().FileName());
    EXPECT_TRUE(Doc().Modified());
    EXPECT_FALSE(QFile::exists(Doc().FileName()));

    // The file appears after the name was chosen, so Save meets an existing file and must replace
    // it without a question.
    const QString existing = WriteFile("named.grf", "old contents\n");
    Run(Act("actionSave"));
    EXPECT_EQ(ReadFile(existing), "NODE 3 3 \n");
    EXPECT_FALSE(Doc().Modified());
    EXPECT_TRUE(dialogs.Questions.empty());
    // Still the one dialog of Save As: Save used the name already given.
    EXPECT_EQ(dialogs.SaveDialogs, 1);

    // Save on an unnamed graph asks for a name; cancelling writes nothing.
    Run(Act("actionNew"));
    MakeChangedGraph();
    // The only scripted name went to Save As, so this dialog is cancelled and the graph stays
    // unnamed and changed.
    Run(Act("actionSave"));
    EXPECT_EQ(dialogs.SaveDialogs, 2);
    EXPECT_TRUE(Doc().FileName().isEmpty());
    EXPECT_TRUE(Doc().Modified());
}

TEST_F(DocumentTest, SavingNeverDestroysTheOldFile)
{
    const QByteArray old = "NODE 0 0 lama\n";
    const QString path = WriteFile("keep.grf", old);
    // The long name makes the saved graph about 5010 bytes, well past the 1000-byte limit set
    // below, so the write must fail part way.
    Doc().SetName(Doc().AddNode(1, 2), std::string(5000, 'x'));

    // A file that cannot be created: its folder is a regular file.
    Doc().SetFileName(WriteFile("plain", "") + "/inside.grf");
    Run(Act("actionSave"));
    ASSERT_EQ(dialogs.Errors.size(), 1u);
    EXPECT_EQ(dialogs.Errors[0].Text, "Cannot create file " + Doc().FileName() + ".");
    EXPECT_EQ(dialogs.Errors[0].Title, "Lintara");
    EXPECT_TRUE(Doc().Modified());

    // A write that fails part way: the file size limit stops it after 1000 bytes.
    Doc().SetFileName(path);
    // By default the kernel ends a process that exceeds its file size limit with this signal.
    // Ignored, it lets the write fail with an error that the program can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    rlimit small = saved;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    Run(Act("actionSave"));
    // Restored before any check: a failing ASSERT leaves the function at once and would keep the
    // limit for the rest of the process.
    setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_EQ(dialogs.Errors.size(), 2u);
    EXPECT_EQ(dialogs.Errors[1].Text, "Cannot write file " + path + ".");
    // The old bytes are intact although the failed save was aimed at this very path.
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_TRUE(Doc().Modified());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2u);  // no temporary file left

    // The Yes of New ends the command when its save fails: the graph stays.
    dialogs.Answers = {Answer::Yes};
    Doc().SetFileName(dir.filePath("plain") + "/x.grf");
    Run(Act("actionNew"));
    EXPECT_EQ(Graph().Nodes.size(), 1u);
    EXPECT_TRUE(Doc().Modified());
}

TEST_F(DocumentTest, OpenFailuresAreReportedNotTakenForSuccess)
{
    Open("NODE 3 3 \n");
    const QString missing = dir.filePath("missing.grf");
    dialogs.OpenNames = {missing};
    Run(Act("actionOpen"));
    ASSERT_EQ(dialogs.Errors.size(), 1u);
    EXPECT_EQ(dialogs.Errors[0].Text, "Cannot open file " + missing + ".");
    // The earlier vertex is gone: a failed Open leaves an empty document that carries the missing
    // file's name.
    EXPECT_TRUE(Graph().Nodes.empty());
    EXPECT_EQ(Doc().FileName(), missing);
    // A clean document also lets the next Open run without a question, for which no answer is
    // scripted.
    EXPECT_FALSE(Doc().Modified());

    // A file that opens but fails at its first read (the process's memory
    // at address 0): a read failure, not an empty graph.
    dialogs.OpenNames = {"/proc/self/mem"};
    Run(Act("actionOpen"));
    ASSERT_EQ(dialogs.Errors.size(), 2u);
    EXPECT_EQ(dialogs.Errors[1].Text, "Cannot read file /proc/self/mem.");
}

TEST_F(DocumentTest, NamesSurviveSaveAndOpenByteForByte)
{
    // Blanks at either end would be lost to trimming. The last name is a lone byte E9, which is
    // not valid UTF-8, so it survives only if names are never decoded and encoded again on the
    // way.
    const char* names[] = {"Pasar Baru", "  leading", "trailing  ", "caf\xC3\xA9 \xE2\x86\x92", "caf\xE9"};
    int col = 0;
    for (const char* name : names)
        Doc().SetName(Doc().AddNode(col++, 0), name);
    const QString path = dir.filePath("names.grf");
    Doc().SetFileName(path);
    Run(Act("actionSave"));
    // Empties the graph, so that the names compared below can come only from the file.
    Run(Act("actionNew"));
    dialogs.OpenNames = {path};
    Run(Act("actionOpen"));
    col = 0;
    for (const char* name : names)
        EXPECT_STREQ(Doc().NodeAt(col++, 0)->GetName(), name);
}

TEST_F(DocumentTest, ClosingWithChangesAsksFirst)
{
    // The unchanged case scripts Cancel on purpose: if the question were asked after all, the
    // window would stay open and the case would fail.
    const struct {
        const char* Case;
        bool Changed;
        Answer Reply;
        QString SaveAs;
        bool Closes;
    } cases[] = {
        {"unchanged", false, Answer::Cancel, "", true},
        {"Cancel", true, Answer::Cancel, "", false},
        {"No", true, Answer::No, "", true},
        {"Yes, saved", true, Answer::Yes, "closing.grf", true},
        {"Yes, save cancelled", true, Answer::Yes, "", false},
    };
    for (const auto& c : cases) {
        MainWindow window;
        FakeDialogs script;
        window.show();
        if (c.Changed)
            window.document().AddNode(0, 0);
        script.Answers = {c.Reply};
        if (!c.SaveAs.isEmpty())
            script.SaveNames = {dir.filePath(c.SaveAs)};
        // close() returns false when the window refuses to close, which is how a cancelled
        // question or save shows here.
        EXPECT_EQ(window.close(), c.Closes) << c.Case;
        EXPECT_EQ(script.Questions.size(), c.Changed ? 1u : 0u) << c.Case;
        if (!c.SaveAs.isEmpty()) {
            EXPECT_EQ(ReadFile(dir.filePath(c.SaveAs)), "NODE 0 0 \n");
        }
    }
}

// The production dialogs, answered through their modal loops: the question
// box and Qt's own file dialog.
TEST_F(DocumentTest, TheRealQuestionBoxAndFileDialogWork)
{
    // Without a scripted set, the program falls back to its production dialogs.
    SetDialogs(nullptr);
    MakeChangedGraph();
    const QString path = dir.filePath("real");
    // Queued before the command, because trigger() below does not return until the dialogs close.
    // The timer fires inside the message box's own event loop.
    QTimer::singleShot(0, [path] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Arsip belum disimpan.\r\nSimpan sekarang?");
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Ya");
        EXPECT_EQ(box->button(QMessageBox::No)->text(), "&Tidak");
        EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "&Batal");
        // Set up before Yes is clicked, for the same reason: the file dialog that follows blocks
        // in a loop of its own, and this timer answers it from within.
        QTimer::singleShot(0, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            dialog->setDirectory(QFileInfo(path).path());  // as the user goes there
            name->clear();
            QTest::keyClicks(name, "real");
            QTest::keyClick(name, Qt::Key_Return);
        });
        box->button(QMessageBox::Yes)->click();
    });
    Act("actionNew")->trigger();
    // Back to the scripted dialogs, or the Save As below would open a real one and wait for a
    // user.
    SetDialogs(&dialogs);
    // Saved under the typed name with the default suffix, then cleared by New.
    EXPECT_EQ(ReadFile(path + ".grf"), "NODE 3 3 \n");
    Act("actionSaveAs")->trigger();  // cancelled: it starts at the name of the last save
    // New has already cleared the document's name, so the suggestion comes from the last save and
    // not from the document.
    EXPECT_EQ(dialogs.LastSave.LastName, path + ".grf");
    EXPECT_TRUE(Graph().Nodes.empty());
}

TEST_F(DocumentTest, TheRealErrorBoxOffersToSkipFromTheSecondBoxOn)
{
    SetDialogs(nullptr);
    QList<bool> offered;  // per box: it had "Lewati sisanya"
    QTimer answerer;
    // Polls, since the error boxes open one after another inside start(), which returns only when
    // the last is closed.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        // Marks the box, so that a later tick does not count it twice.
        box->setProperty("answered", true);
        QAbstractButton* skip = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "Lewati sisanya")
                skip = button;
        offered << (skip != nullptr);
        (skip ? skip : box->button(QMessageBox::Ok))->click();
    });
    answerer.start(10);
    // Three bad lines give two boxes: the first offers only OK, the second is skipped and takes
    // the third error with it. The valid NODE line after them is still read.
    form.start({WriteFile("bad.grf", "EDGE\nEDGE\nEDGE\nNODE 1 1\n")});
    answerer.stop();
    SetDialogs(&dialogs);
    EXPECT_EQ(offered, QList<bool>({false, true}));
    EXPECT_EQ(Graph().Nodes.size(), 1u);
}

// Qt's dialogs: Qt's translation where one is installed for the locale,
// Indonesian texts of our own otherwise.
TEST_F(DocumentTest, QtsOwnDialogsSpeakTheUsersLanguageOrIndonesian)
{
    {
        // Needs Qt's German translation installed. The block ends its lifetime before the
        // Indonesian texts are set up.
        DialogTranslations german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_TRUE(german.QtTranslationLoaded());
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    }
    DialogTranslations indonesian(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    EXPECT_FALSE(indonesian.QtTranslationLoaded());

    // The real save dialog on an existing file, and its overwrite question.
    const QString existing = WriteFile("ada.grf", "NODE 1 1\n");
    SetDialogs(nullptr);
    QStringList dialogButtons;
    QString question;
    QStringList questionButtons;
    // Captions of the visible buttons without their shortcut marks, sorted because the order of
    // buttons differs between platform styles.
    auto texts = [](const QList<QAbstractButton*>& buttons) {
        QStringList list;
        for (QAbstractButton* b : buttons)
            if (b->isVisible())
                list << b->text().remove('&');
        list.sort();
        return list;
    };
    QTimer answerer;
    // Passes through three stages. The file dialog is seen first: its buttons are noted and Return
    // accepts the existing name. Then the overwrite question is noted and answered No. That leads
    // back to the file dialog, which is now rejected, so SaveFileName returns an empty name.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->property("answered").toBool())
            return;
        modal->setProperty("answered", true);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            question = box->text();
            questionButtons = texts(box->buttons());
            box->button(QMessageBox::No)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (dialogButtons.isEmpty()) {
                dialogButtons = texts(dialog->findChild<QDialogButtonBox*>()->buttons());
                // Cleared again, because the same dialog has to be handled a second time after the
                // question.
                dialog->setProperty("answered", false);
                // Later, so that this timer is free to answer the question.
                QTimer::singleShot(0, dialog, [dialog] {
                    QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
                });
            } else {
                // The buttons are already noted, so this is the return from the question.
                dialog->reject();
            }
        }
    });
    answerer.start(10);
    FileDialogSettings settings{"Simpan sebagai", "Arsip verteks (*.grf)", "grf", existing};
    EXPECT_EQ(Dialogs().SaveFileName(&form, settings), "");
    answerer.stop();
    SetDialogs(&dialogs);
    EXPECT_EQ(dialogButtons, QStringList({"Batal", "Simpan"}));
    EXPECT_EQ(question, "ada.grf sudah ada.\nGanti arsip itu?");
    EXPECT_EQ(questionButtons, QStringList({"Tidak", "Ya"}));
}

TEST_F(DocumentTest, OpeningAnotherFormatImportsItAndSaveNeverWritesOverIt)
{
    const QByteArray graphml =
        "<?xml version='1.0' encoding='utf-8'?>\n<graphml><graph edgedefault=\"undirected\">\n"
        "<node id=\"a\"/><node id=\"b\"/><node id=\"c\"/>\n"
        "<edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"c\"/>\n</graph></graphml>\n";
    // The name does not matter: the content shows what the file is.
    for (const char* name : {"karate.graphml", "karate.grf"}) {
        SCOPED_TRACE(name);
        const QString path = WriteFile(name, graphml);
        // The first pass starts clean and asks nothing. The second finds the unsaved import of the
        // first and needs this No to go on.
        dialogs.Answers = {Answer::No};
        dialogs.OpenNames = {path};
        Run(Act("actionOpen"));
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(dialogs.Errors.empty()) << dialogs.Errors.front().Text.toStdString();
        EXPECT_EQ(Graph().Nodes.size(), 3u);
        EXPECT_EQ(Graph().Connectors.size(), 2u);
        // Without a name, Save cannot write over the imported file.
        EXPECT_TRUE(Doc().FileName().isEmpty());
        EXPECT_TRUE(Doc().Modified());

        // "Simpan" asks for a name; cancelled, nothing is written.
        const int saveDialogs = dialogs.SaveDialogs;
        Run(Act("actionSave"));
        EXPECT_EQ(dialogs.SaveDialogs, saveDialogs + 1);
        EXPECT_EQ(ReadFile(path), graphml);
    }
    dialogs.SaveNames = {dir.filePath("karate-saved.grf")};
    Run(Act("actionSave"));
    EXPECT_TRUE(ReadFile(dir.filePath("karate-saved.grf")).startsWith("NODE "));
    EXPECT_FALSE(Doc().Modified());
}

TEST_F(DocumentTest, AFileDroppedOnTheWindowOpensAfterTheQuestion)
{
    const QString path = WriteFile("dropped.grf", Example);
    // Sends the enter and drop events that a real drag would bring, in that order, with the same
    // data object alive throughout.
    const auto drop = [&](const QString& file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at = form.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &dropped);
        // Lets the event loop run, so that work put off until after the drop is done before the
        // checks.
        QTest::qWait(50);
    };
    MakeChangedGraph();
    drop(path);  // the question is cancelled: the changes stay
    EXPECT_EQ(dialogs.Questions.size(), 1u);
    EXPECT_EQ(Graph().Nodes.size(), 1u);

    // With No the same drop goes through, and the three vertices of the file replace the unsaved
    // one.
    dialogs.Answers = {Answer::No};
    drop(path);
    EXPECT_EQ(Graph().Nodes.size(), 3u);
    EXPECT_EQ(Doc().FileName(), path);
}
