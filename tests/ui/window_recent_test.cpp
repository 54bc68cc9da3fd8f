// "Buka terbaru": the files last opened or saved, newest first and ten at
// most, kept in the settings for the next window; a missing file is reported
// and leaves the list.
#include "window_fixture.h"

#include "recentfiles.h"

#include <QFileInfo>

namespace {

class RecentTest : public WindowTest {
protected:
    // The settings are the test process's own; each test starts empty.
    void SetUp() override
    {
        RecentFiles::Clear();
        WindowTest::SetUp();
    }
    void TearDown() override { RecentFiles::Clear(); }

    static QStringList Items(QMenu* menu)
    {
        emit menu->aboutToShow();
        QStringList names;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->data().isValid())
                names << QFileInfo(a->data().toString()).fileName();
        return names;
    }
    QStringList Items() { return Items(Menu("menuRecent")); }
    QAction* Item(int n) { return Child<QAction>(QStringLiteral("actionRecent%1").arg(n).toUtf8().constData()); }
    // "Buka..." on a file of these bytes.
    void OpenByDialog(const QString& name, const QByteArray& bytes)
    {
        dialogs.OpenNames.push_back(WriteFile(name, bytes));
        Act("actionOpen")->trigger();
    }
};

}  // namespace

TEST_F(RecentTest, OpenedAndSavedFilesComeFirst)
{
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_FALSE(Act("actionClearRecent")->isEnabled());
    OpenByDialog("a.grf", "NODE 1 1 A\n");
    OpenByDialog("b.grf", "NODE 2 2 B\n");
    OpenByDialog("c.graphml", "<graphml><graph edgedefault=\"undirected\"><node id=\"x\"/></graph></graphml>");
    EXPECT_EQ(Items(), QStringList({"c.graphml", "b.grf", "a.grf"}));
    // Saved under a new name.
    dialogs.SaveNames.push_back(dir.filePath("saved.grf"));
    Act("actionSave")->trigger();
    EXPECT_EQ(Items(), QStringList({"saved.grf", "c.graphml", "b.grf", "a.grf"}));
    // Opened again, a file moves to the top, once.
    Item(4)->trigger();
    EXPECT_EQ(Doc().FileName(), dir.filePath("a.grf"));
    EXPECT_EQ(QString::fromUtf8(Doc().NodeAt(1, 1)->GetName()), "A");
    EXPECT_EQ(Items(), QStringList({"a.grf", "saved.grf", "c.graphml", "b.grf"}));
    EXPECT_EQ(Item(1)->text(), "&1 " + dir.filePath("a.grf"));
    EXPECT_TRUE(dialogs.Errors.empty());
    // A file that cannot be opened does not join the list.
    EXPECT_ANY_THROW(form.start({dir.filePath("never-made.grf")}));
    EXPECT_EQ(Items().size(), 4);
}

TEST_F(RecentTest, KeepsTenAndAsksAboutUnsavedChanges)
{
    for (int i = 0; i < 12; ++i)
        OpenByDialog(QStringLiteral("g%1.grf").arg(i), "NODE 0 0 \n");
    const QStringList items = Items();
    ASSERT_EQ(items.size(), RecentFiles::Most);
    EXPECT_EQ(items.first(), "g11.grf");
    EXPECT_EQ(items.last(), "g2.grf");
    EXPECT_EQ(Item(10)->text().left(3), "&0 ");
    // Unsaved changes: "Batal" keeps the graph.
    Doc().AddNode(5, 5);
    dialogs.Answers = {Answer::Cancel};
    Item(3)->trigger();
    EXPECT_EQ(dialogs.Questions.size(), 1u);
    EXPECT_EQ(Doc().FileName(), dir.filePath("g11.grf"));
    EXPECT_NE(Doc().NodeAt(5, 5), nullptr);
    dialogs.Answers = {Answer::No};
    Item(3)->trigger();
    EXPECT_EQ(Doc().FileName(), dir.filePath("g9.grf"));
    Act("actionClearRecent")->trigger();
    EXPECT_TRUE(Items().isEmpty());
}

TEST_F(RecentTest, AMissingFileIsReportedAndDropped)
{
    OpenByDialog("gone.grf", "NODE 1 1 \n");
    OpenByDialog("kept.grf", "NODE 2 2 \n");
    ASSERT_TRUE(QFile::remove(dir.filePath("gone.grf")));
    Doc().AddNode(5, 5);  // unsaved: no question for a file that is not there
    Item(2)->trigger();
    ASSERT_EQ(dialogs.Errors.size(), 1u);
    EXPECT_EQ(dialogs.Errors[0].Text,
              "Arsip " + dir.filePath("gone.grf") + " tidak ada lagi; arsip itu dihapus dari daftar \"Buka terbaru\".");
    EXPECT_EQ(dialogs.Errors[0].Title, "Penyunting Verteks");
    EXPECT_TRUE(dialogs.Questions.empty());
    EXPECT_NE(Doc().NodeAt(5, 5), nullptr) << "the graph stays";
    EXPECT_EQ(Items(), QStringList({"kept.grf"}));
}

TEST_F(RecentTest, TheListOutlivesTheWindow)
{
    OpenByDialog("first.grf", "NODE 1 1 \n");
    OpenByDialog("second.grf", "NODE 1 1 \n");
    MainWindow next;  // as the next start of the program
    auto* menu = next.findChild<QMenu*>("menuRecent");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Items(menu), QStringList({"second.grf", "first.grf"}));
    // The first window hears of the second's files when its menu opens.
    dialogs.OpenNames.push_back(WriteFile("third.grf", "NODE 3 3 \n"));
    next.findChild<QAction*>("actionOpen")->trigger();
    EXPECT_EQ(Items(), QStringList({"third.grf", "second.grf", "first.grf"}));
}
