// The life of a recovery copy: written after an edit, gone when the document
// is clean or the editor quits cleanly, left by a killed editor and offered
// back at the next start, never offered while its editor lives.
#include "recovery_fixture.h"

#include "fakedialogs.h"
#include "recoveryoffer.h"
#include "stepjournal.h"

#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

const QByteArray Start = "START 1 1 Kota\nNODE 4 1 Gambir\nFINISH 4 5 Cikini\nCONNECTOR 1 1 4 1\nCONNECTOR 4 1 4 5\n";

TEST_F(RecoveryTest, TheFolderFollowsXdgStateHome)
{
    const QByteArray old = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", dir.filePath("st").toUtf8());
    EXPECT_EQ(RecoveryFolder(), dir.filePath("st/lintara"));
    qputenv("XDG_STATE_HOME", "relative/is/ignored");
    EXPECT_EQ(RecoveryFolder(), QDir::homePath() + "/.local/state/lintara");
    qputenv("XDG_STATE_HOME", old);
}

// An edit makes the copy (0600 in a 0700 folder); each way back to a clean
// document removes it.
TEST_F(RecoveryTest, TheCopyFollowsEditsPrivatelyAndGoesWhenTheDocumentIsClean)
{
    const QString file = WriteFile("kota.grf", Start);
    const QString other = WriteFile("other.grf", "NODE 0 0 x\n");
    const struct {
        const char* Name;
        std::function<void(GraphDocument&)> MakeClean;
    } cases[] = {
        {"Simpan", [&](GraphDocument& doc) { doc.SaveToFile(dir.filePath("saved.grf")); }},
        {"Baru", [](GraphDocument& doc) { doc.New(); }},
        {"Buka...", [&](GraphDocument& doc) { doc.Load(other, {}); }},
        {"undo to the saved state", [](GraphDocument& doc) { doc.Undo(), doc.Undo(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GraphDocument doc;
        doc.Load(file, {});
        RecoveryCopy copy(doc, Folder());
        copy.Flush();
        EXPECT_TRUE(CopyFiles().isEmpty()) << "a clean document has no copy";
        doc.AddNode(7, 7);
        doc.SetName(doc.NodeAt(7, 7), "baru");
        copy.Flush();
        ASSERT_EQ(CopyFiles().size(), 2) << CopyFiles().join(' ').toStdString();
        EXPECT_EQ(Mode(Folder()), 0700u);
        EXPECT_EQ(Mode(Folder() + "/../"), 0700u) << "the missing parent too";
        for (const QString& name : QDir(Folder()).entryList(QDir::Files))
            EXPECT_EQ(Mode(Folder() + '/' + name), 0600u) << name.toStdString();
        c.MakeClean(doc);
        copy.Flush();
        EXPECT_TRUE(CopyFiles().isEmpty()) << CopyFiles().join(' ').toStdString();
        // Unsaved again: a whole copy again.
        doc.AddNode(8, 8);
        copy.Flush();
        EXPECT_EQ(CopyFiles().size(), 2);
    }
    EXPECT_TRUE(QDir(Folder()).isEmpty()) << "a clean quit leaves nothing, not even the lock";
}

// Nobody flushes: the copy is there within the delay all the same.
TEST_F(RecoveryTest, TheCopyIsWrittenSoonAfterAnEditWithoutBeingAsked)
{
    GraphDocument doc;
    RecoveryCopy copy(doc, Folder());
    doc.AddNode(1, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copy.Path()); }, 10 * RecoveryCopy::DelayMs));
}

// A killed editor's copy makes the same graph, the same steps (undo goes
// back through them alike, to the state saved) and the same file name,
// unsaved.
TEST_F(RecoveryTest, AKilledEditorsCopyRestoresTheGraphItsStepsAndItsName)
{
    const QString file = WriteFile("kota.grf", Start);
    const QString savedAs = dir.filePath("saved.grf");
    GraphDocument expected;
    expected.Load(file, {});
    EditEverything(expected, savedAs);
    ASSERT_TRUE(EditorKilled([&] {
        GraphDocument doc;
        RecoveryCopy copy(doc, Folder());
        doc.Load(file, {});
        EditEverything(doc, savedAs);
        copy.Flush();
        Die();  // with the editor's objects alive
    }));
    const QStringList dead = DeadRecoveryCopies(Folder());
    ASSERT_EQ(dead.size(), 1);

    GraphDocument restored;
    RestoreRecoveryCopy(restored, dead.first());
    EXPECT_EQ(Saved(restored), Saved(expected));
    EXPECT_EQ(restored.FileName(), savedAs);
    EXPECT_TRUE(restored.Modified());
    EXPECT_EQ(restored.UndoStack().count(), expected.UndoStack().count());
    EXPECT_EQ(restored.UndoStack().cleanIndex(), expected.UndoStack().cleanIndex());
    while (expected.UndoStack().canUndo()) {
        expected.Undo();
        restored.Undo();
        ASSERT_EQ(Saved(restored), Saved(expected)) << "undo step " << expected.UndoStack().index();
        EXPECT_EQ(restored.Modified(), expected.Modified());
    }
    EXPECT_TRUE(QFile::exists(dead.first())) << "restoring alone deletes nothing";
}

// An imported graph has no clean state: its copy says so.
TEST_F(RecoveryTest, AnImportedGraphComesBackUnsavedWithoutAName)
{
    ASSERT_TRUE(EditorKilled([&] {
        GraphDocument doc;
        RecoveryCopy copy(doc, Folder());
        ZGraph imported;
        imported.AddNode(3, 3)->SetName("impor");
        doc.Import(imported);
        copy.Flush();
        Die();  // with the editor's objects alive
    }));
    const QStringList dead = DeadRecoveryCopies(Folder());
    ASSERT_EQ(dead.size(), 1);
    GraphDocument restored;
    RestoreRecoveryCopy(restored, dead.first());
    EXPECT_EQ(Saved(restored), "NODE 3 3 impor\n");
    EXPECT_TRUE(restored.Modified());
    EXPECT_TRUE(restored.FileName().isEmpty());
}

// Two editors at once: neither is offered the other's copy while it lives.
TEST_F(RecoveryTest, ACopyIsOfferedOnlyOnceItsEditorIsGone)
{
    int hold[2];
    int ready[2];
    ASSERT_EQ(::pipe(hold), 0);
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t other = ::fork();
    if (other == 0) {
        GraphDocument doc;
        RecoveryCopy copy(doc, Folder());
        doc.AddNode(5, 5);
        copy.Flush();
        (void)!::write(ready[1], "!", 1);
        char c;
        (void)!::read(hold[0], &c, 1);
        ::kill(::getpid(), SIGKILL);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    GraphDocument doc;
    RecoveryCopy copy(doc, Folder());
    doc.AddNode(6, 6);
    copy.Flush();
    EXPECT_EQ(CopyFiles().size(), 4) << "two editors, two copies";
    EXPECT_TRUE(DeadRecoveryCopies(Folder()).isEmpty());

    (void)!::write(hold[1], "!", 1);
    ::waitpid(other, nullptr, 0);
    for (int fd : {hold[0], hold[1], ready[0], ready[1]})
        ::close(fd);
    const QStringList dead = DeadRecoveryCopies(Folder());
    ASSERT_EQ(dead.size(), 1);
    EXPECT_NE(dead.first(), copy.Path());
}

// An editor killed while its graph was clean leaves only its lock: the next
// start removes it, and leaves a living editor's lock alone.
TEST_F(RecoveryTest, StaleLocksGoLivingOnesStay)
{
    ASSERT_TRUE(EditorKilled([&] {
        GraphDocument doc;
        RecoveryCopy copy(doc, Folder());
        doc.AddNode(1, 1);
        copy.Flush();
        doc.Undo();
        copy.Flush();
        Die();
    }));
    GraphDocument doc;
    RecoveryCopy copy(doc, Folder());
    doc.AddNode(1, 1);
    copy.Flush();
    doc.Undo();
    copy.Flush();
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 2) << "two locks";
    RemoveStaleLocks(Folder());
    const QStringList left = QDir(Folder()).entryList(QDir::Files);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(Folder() + '/' + left.first(), copy.Path().chopped(9) + ".lock");
}

class RecoveryOfferTest : public RecoveryTest {
protected:
    FakeDialogs dialogs;
    const QString Title = QStringLiteral("Penyunting Verteks");

    // A copy of file, one vertex added, left by a killed editor.
    QString DeadCopy(const QString& file)
    {
        EXPECT_TRUE(EditorKilled([&] {
            GraphDocument doc;
            RecoveryCopy copy(doc, Folder());
            doc.Load(file, {});
            doc.AddNode(9, 9);
            copy.Flush();
            Die();
        }));
        const QStringList dead = DeadRecoveryCopies(Folder());
        return dead.isEmpty() ? QString() : dead.first();
    }
};

TEST_F(RecoveryOfferTest, YaRestoresTheCopyAndTakesItOver)
{
    const QString file = WriteFile("kota.grf", Start);
    const QString old = DeadCopy(file);
    const RecoveryContent content = ReadRecoveryCopy(old);
    GraphDocument doc;
    RecoveryCopy own(doc, Folder());
    dialogs.RecoveryAnswers = {RecoveryAnswer::Restore};
    EXPECT_TRUE(OfferRecoveryCopies(nullptr, Title, doc, own, Folder()));

    ASSERT_EQ(dialogs.RecoveryQuestions.size(), 1u);
    EXPECT_EQ(dialogs.RecoveryQuestions[0].Title, Title);
    EXPECT_EQ(dialogs.RecoveryQuestions[0].Text,
              "Ada perubahan yang belum disimpan dari sesi sebelumnya (" + file + ", " +
                  content.Time.toLocalTime().toString("yyyy-MM-dd HH:mm:ss") + "). Pulihkan?");
    EXPECT_TRUE(doc.NodeAt(9, 9));
    EXPECT_EQ(doc.FileName(), file);
    EXPECT_TRUE(doc.Modified());
    EXPECT_FALSE(QFile::exists(old)) << "the dead editor's copy is gone";
    EXPECT_TRUE(QFile::exists(own.Path())) << "this editor's copy holds the changes now";
    EXPECT_TRUE(DeadRecoveryCopies(Folder()).isEmpty());
    EXPECT_TRUE(dialogs.Errors.empty());
}

TEST_F(RecoveryOfferTest, TidakKeepsTheCopyAndBuangDeletesIt)
{
    const QString old = DeadCopy(WriteFile("kota.grf", Start));
    GraphDocument doc;
    RecoveryCopy own(doc, Folder());
    dialogs.RecoveryAnswers = {RecoveryAnswer::Keep};
    EXPECT_FALSE(OfferRecoveryCopies(nullptr, Title, doc, own, Folder()));
    EXPECT_TRUE(QFile::exists(old));
    EXPECT_FALSE(doc.Modified());
    EXPECT_TRUE(doc.Graph().Nodes.empty());

    dialogs.RecoveryAnswers = {RecoveryAnswer::Discard};
    EXPECT_FALSE(OfferRecoveryCopies(nullptr, Title, doc, own, Folder()));
    EXPECT_EQ(dialogs.RecoveryQuestions.size(), 2u);
    EXPECT_TRUE(QDir(Folder()).isEmpty()) << QDir(Folder()).entryList(QDir::Files).join(' ').toStdString();
}

// A copy that cannot be read is reported, kept, and the document stays as
// it was.
TEST_F(RecoveryOfferTest, AnUnreadableCopyIsReportedAndKept)
{
    const RecoveryContent content{"/x.grf", QDateTime::currentDateTimeUtc(), "1-a.1.grf", true, {"A 1 1", "Z 9"}};
    const struct {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"garbage", "\x7f" "ELF\x02\x01"},
        {"cut short", content.Text().substr(0, content.Text().size() - 5)},
        {"no start graph", RecoveryContent{"/x.grf", content.Time, "2-b.1.grf", true, {}}.Text()},
        {"a step that does not fit", content.Text()},
    };
    ASSERT_TRUE(MakePrivateFolder(Folder()));
    WriteFile("state/lintara/1-a.1.grf", "NODE 0 0 \n");
    QStringList copies;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        copies << QString("%1/%2-c.recovery").arg(Folder()).arg(i);
        QFile out(copies.last());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(cases[i].Text.data(), static_cast<qint64>(cases[i].Text.size()));
    }
    // The last one reads, but its steps do not fit: found out on "Ya".
    GraphDocument doc;
    RecoveryCopy own(doc, Folder());
    doc.Load(WriteFile("kota.grf", Start), {});
    dialogs.RecoveryAnswers = {RecoveryAnswer::Restore};
    EXPECT_FALSE(OfferRecoveryCopies(nullptr, Title, doc, own, Folder()));
    ASSERT_EQ(dialogs.Errors.size(), std::size(cases));
    for (const QString& copy : copies) {
        EXPECT_TRUE(QFile::exists(copy)) << copy.toStdString();
        const bool reported = std::any_of(dialogs.Errors.begin(), dialogs.Errors.end(), [&](const FakeDialogs::Box& box) {
            return box.Text.contains(copy) && box.Text.contains("tidak dapat dibaca") && box.Title == Title;
        });
        EXPECT_TRUE(reported) << copy.toStdString();
    }
    EXPECT_EQ(dialogs.RecoveryQuestions.size(), 1u);
    EXPECT_FALSE(doc.Modified());
}

// The journal names a vertex by its cell and its rank there: a file may put
// two vertices on one cell, and the second is still the one edited.
TEST_F(RecoveryTest, TheJournalFindsTheSecondVertexOfACell)
{
    const QString file = WriteFile("shared.grf", "NODE 1 1 a\nNODE 1 1 b\nNODE 2 2 c\n");
    GraphDocument doc;
    doc.Load(file, {});
    std::vector<std::string> lines;
    QObject::connect(&doc, &GraphDocument::Journal, [&](const std::string& line) { lines.push_back(line); });
    ZNode* second = *std::next(doc.Graph().Nodes.begin());
    doc.SetName(second, "kedua");
    doc.ConnectNodes(doc.NodeAt(2, 2), second);
    doc.MarkStartNode(second);
    doc.MoveNode(second, 3, 3);

    GraphDocument replayed;
    replayed.Load(file, {});
    for (const std::string& line : lines)
        EXPECT_TRUE(StepJournal::Apply(replayed, line)) << line;
    EXPECT_EQ(Saved(replayed), Saved(doc));
    EXPECT_EQ(replayed.NodeAt(1, 1)->NameBytes(), "a");
    EXPECT_FALSE(StepJournal::Apply(replayed, "C 1 1 0 9 9 0")) << "a vertex that is not there";
    EXPECT_FALSE(StepJournal::Apply(replayed, "A 1"));
}

// Group moves, deletions of many vertices and pastes are steps of the
// journal too: replayed, they give the same graph and the same undo steps.
TEST_F(RecoveryTest, TheJournalReplaysEditsOfManyVertices)
{
    const QString file = WriteFile("many.grf", "START 1 1 a\nNODE 4 1 b\nNODE 4 4 c\nCONNECTOR 1 1 4 1\nCONNECTOR 4 1 4 4\n");
    GraphDocument doc;
    doc.Load(file, {});
    std::vector<std::string> lines;
    QObject::connect(&doc, &GraphDocument::Journal, [&](const std::string& line) { lines.push_back(line); });
    ZNode* a = doc.NodeAt(1, 1);
    ZNode* b = doc.NodeAt(4, 1);
    doc.SetName(b, "b kedua");
    doc.MoveNodes({a, b}, 0, 2);
    doc.SelectNodes({a, b});
    const std::unique_ptr<ZGraph> part = doc.CopySelection();
    doc.Paste(*part, Cell{1, 3});  // moved right until free
    doc.DeleteNodes({doc.NodeAt(4, 4)}, "Hapus pilihan");
    doc.Undo();
    doc.DeleteNodes({a}, "Potong");
    ASSERT_EQ(lines.size(), 6u) << ::testing::PrintToString(lines);

    GraphDocument replayed;
    replayed.Load(file, {});
    for (const std::string& line : lines)
        EXPECT_TRUE(StepJournal::Apply(replayed, line)) << line;
    EXPECT_EQ(Saved(replayed), Saved(doc));
    ASSERT_EQ(replayed.UndoStack().count(), doc.UndoStack().count());
    while (doc.UndoStack().canUndo()) {
        EXPECT_EQ(replayed.UndoStack().undoText(), doc.UndoStack().undoText());
        doc.Undo();
        replayed.Undo();
        ASSERT_EQ(Saved(replayed), Saved(doc)) << "undo step " << doc.UndoStack().index();
    }
    EXPECT_FALSE(StepJournal::Apply(replayed, "G 1 1")) << "no vertex";
    EXPECT_FALSE(StepJournal::Apply(replayed, "P 0 0 1 5 5 =x 0 3")) << "an edge to no vertex";
}

}  // namespace
