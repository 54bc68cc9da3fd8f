// The help: where the data files are found, the help window, the error box
// for a missing help file, the help page itself and the program's icon.
#include "appicon.h"
#include "datapaths.h"
#include "dialogs.h"
#include "programtranslations.h"
#include "helpviewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Both paths are fixed when the test is compiled. They stand for the source tree and the install
// folder, and the tests below build their expected places from them rather than from the lookup
// code being tested.
const QString SourceData = QStringLiteral(LINTARA_SOURCE_DATA_DIR);
const QString InstallData = QStringLiteral(LINTARA_DATA_DIR);

// Sets or clears $LINTARA_DATA_DIR for one test and restores it afterwards.
class DataDirOverride {
public:
    // Saved is filled in the initializer list, so it reads the variable before the body changes
    // it. An unset variable is kept as nullopt, which is not the same as one set to empty text.
    explicit DataDirOverride(const std::optional<QString>& value)
        : Saved(qEnvironmentVariableIsSet("LINTARA_DATA_DIR") ? std::optional<QByteArray>(qgetenv("LINTARA_DATA_DIR"))
                                                              : std::nullopt)
    {
        // An engaged value is written even when its string is empty, and only nullopt removes the
        // variable. EmptyOverrideCountsAsUnset needs that difference.
        if (value)
            qputenv("LINTARA_DATA_DIR", value->toLocal8Bit());
        else
            qunsetenv("LINTARA_DATA_DIR");
    }
    ~DataDirOverride()
    {
        // A variable that was set but empty comes back as set and empty, not as removed.
        if (Saved)
            qputenv("LINTARA_DATA_DIR", *Saved);
        else
            qunsetenv("LINTARA_DATA_DIR");
    }

private:
    // Kept as the raw bytes of the environment, so that restoring needs no conversion to QString
    // and back.
    std::optional<QByteArray> Saved;
};

// Records the error boxes; any other dialog is a failure.
class RecordingDialogs : public DialogSeam {
public:
    struct Box {
        QString Text;
        QString Title;
    };
    std::vector<Box> Errors;

    // Installs the object for its own lifetime. The destructor installs nullptr and not the
    // previous object, so two of these must not be nested: the end of the inner one would also
    // take away the outer one.
    RecordingDialogs() { SetDialogs(this); }
    ~RecordingDialogs() override { SetDialogs(nullptr); }

    void ErrorBox(QWidget*, const QString& text, const QString& title) override { Errors.push_back({text, title}); }
    // Goes through ErrorBox so that Errors holds both kinds of box in the order they came. The
    // false means that skipping the rest was not chosen.
    bool ErrorBoxOfferingSkip(QWidget* parent, const QString& text, const QString& title) override
    {
        ErrorBox(parent, text, title);
        return false;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so an answer is still
    // returned. Cancel lets the caller carry on to its end.
    Answer QuestionBox(QWidget*, const QString& text, const QString&) override
    {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return Answer::Cancel;
    }
    RecoveryAnswer RecoveryQuestion(QWidget*, const QString& text, const QString&) override
    {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return RecoveryAnswer::Keep;
    }
    QString OpenFileName(QWidget*, FileDialogSettings&) override
    {
        ADD_FAILURE() << "unexpected open dialog";
        return {};
    }
    QString SaveFileName(QWidget*, FileDialogSettings&) override
    {
        ADD_FAILURE() << "unexpected save dialog";
        return {};
    }
    bool PrintDialog(QWidget*, QPrinter&) override { return false; }
    QAction* PopupMenu(QMenu*, const QPoint&) override
    {
        ADD_FAILURE() << "unexpected popup menu";
        return nullptr;
    }
};

// Collects hidden help windows as well as visible ones, since topLevelWidgets() lists both. The
// result is a copy, so a caller may delete the windows while looping over it.
std::vector<THelpViewer*> HelpWindows()
{
    std::vector<THelpViewer*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<THelpViewer*>(w))
            found.push_back(viewer);
    }
    return found;
}

// Creates the missing folders first, because QFile does not make them. A failed ASSERT_TRUE leaves
// only this helper, and the calling test goes on. The bytes are flushed when file goes out of
// scope.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The Indonesian help page, or another one of the help folder.
QString ReadHelpSource(const QString& name = "lintara.hlp")
{
    // Reads straight from the source tree, whatever DataDirOverride has set. A page that cannot be
    // opened gives an empty string, so a caller has to check for that or for a count of matches.
    QFile file(SourceData + "/help/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

TEST(DataPaths, SearchesNextToTheProgramThenTheInstallFolderThenTheSourceTree)
{
    DataDirOverride env(std::nullopt);
    // cleanPath resolves the step upwards: a program in /opt/x/bin gives /opt/x/share/lintara. The
    // order matters, as the lists are compared item by item.
    QStringList expected = {QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/lintara"),
                            QDir::cleanPath(InstallData), QDir::cleanPath(SourceData)};
    // Two of the places can be the same folder, for example when the program runs from where it
    // was installed. The first occurrence stays, so the order is kept.
    expected.removeDuplicates();
    EXPECT_EQ(DataDirectories(), expected);
    EXPECT_EQ(DataFileCandidates("help/lintara.hlp").constLast(), QDir::cleanPath(SourceData + "/help/lintara.hlp"));
}

TEST(DataPaths, RunFromTheBuildTreeFindsTheSourceTreesHelpFile)
{
    DataDirOverride env(std::nullopt);
    const QString found = FindDataFile("help/lintara.hlp");
    ASSERT_FALSE(found.isEmpty());
    // A copy in a share/lintara folder comes earlier in the search than the source tree, so a
    // machine that has one finds that file instead. Either result is right.
    EXPECT_TRUE(found.endsWith("/share/lintara/help/lintara.hlp") ||
                found == QDir::cleanPath(SourceData + "/help/lintara.hlp"))
        << found.toStdString();
    EXPECT_EQ(FindDataFile("help/no-such-file.hlp"), QString());
}

TEST(DataPaths, EnvironmentOverrideReplacesTheWholeList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The added "/./" checks that the override is cleaned too: the list must hold the plain folder
    // without the dot or a slash at its end.
    DataDirOverride env(dir.path() + "/./");
    EXPECT_EQ(DataDirectories(), QStringList{QDir::cleanPath(dir.path())});

    // Not there: the source tree's copy is not used in its place.
    EXPECT_EQ(FindDataFile("help/lintara.hlp"), QString());
    // The candidates are the places to look at, whether or not a file is there. That is what lets
    // the error box name a path that does not exist.
    EXPECT_EQ(DataFileCandidates("help/lintara.hlp"), QStringList{dir.path() + "/help/lintara.hlp"});

    // The same lookup failed a moment ago and must succeed now, so a miss may not be remembered
    // between calls.
    WriteFile(dir.path() + "/help/lintara.hlp", "<p>x</p>");
    EXPECT_EQ(FindDataFile("help/lintara.hlp"), dir.path() + "/help/lintara.hlp");
    // A folder of that name is not a data file.
    QDir().mkpath(dir.path() + "/help/folder.hlp");
    EXPECT_EQ(FindDataFile("help/folder.hlp"), QString());
}

TEST(DataPaths, EmptyOverrideCountsAsUnset)
{
    // The braces are needed: with round brackets this line would declare a function named env. The
    // optional holds an empty string, so the variable is set to empty text and not removed.
    DataDirOverride env{QString()};
    EXPECT_EQ(DataDirectories().constLast(), QDir::cleanPath(SourceData));
}

TEST(HelpViewer, IsiShowsTheHelpPageInOneReusedWindow)
{
    DataDirOverride env(std::nullopt);
    RecordingDialogs dialogs;
    QWidget mainWindow;
    mainWindow.setWindowTitle("Penyunting Verteks");
    mainWindow.show();

    // Called twice on purpose. The second call has to bring back the first window, which the count
    // of one below checks.
    ShowHelpContents(&mainWindow);
    ShowHelpContents(&mainWindow);

    EXPECT_TRUE(dialogs.Errors.empty());
    const auto windows = HelpWindows();
    // An ASSERT and not an EXPECT, because front() on an empty vector is undefined.
    ASSERT_EQ(windows.size(), 1u);
    THelpViewer* viewer = windows.front();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(viewer->windowTitle(), "Bantuan Lintara");
    EXPECT_FALSE(viewer->windowIcon().isNull());
    // The help window never keeps the program running on its own.
    EXPECT_FALSE(viewer->testAttribute(Qt::WA_QuitOnClose));

    // The plain text is what the browser made of the page, so a phrase is found only if the page
    // was loaded and its markup understood.
    const QString text = viewer->Browser()->toPlainText();
    for (const char* expected : {"Menggunakan tetikus", "Tambah verteks", "Hubungi verteks", "Simpan sebagai...",
                                 "Cari!", "Tentang kami...", "CONNECTOR 1 1 4 1", "NODE 4 5 Pasar Baru", "In English"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // Shown as a page, not as its HTML source.
    EXPECT_FALSE(text.contains("<table"));

    // The window goes with the main window.
    mainWindow.close();
}

TEST(HelpViewer, MissingHelpFileShowsAnErrorBoxNamingThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DataDirOverride env(dir.path());
    RecordingDialogs dialogs;
    QWidget mainWindow;
    mainWindow.setWindowTitle("Penyunting Verteks");
    // Tests that ran earlier in this process may have left a help window behind. Comparing with
    // the list from before shows that no window was added, without asking for none at all.
    const auto windowsBefore = HelpWindows();

    ShowHelpContents(&mainWindow);

    ASSERT_EQ(dialogs.Errors.size(), 1u);
    // The override leaves a single candidate, so the box uses the form with one path on the same
    // line.
    EXPECT_EQ(dialogs.Errors[0].Text, "Berkas bantuan tidak ditemukan: " + dir.path() + "/help/lintara.hlp");
    EXPECT_EQ(dialogs.Errors[0].Title, "Penyunting Verteks");
    EXPECT_EQ(HelpWindows(), windowsBefore);
}

TEST(HelpViewer, MissingTextListsEveryPlaceLookedAt)
{
    // The function only builds text from the paths it is given, so none of them has to exist. One
    // path stays on the line of the message; from two on, each gets a line of its own.
    EXPECT_EQ(HelpFileMissingText({"/a/lintara.hlp"}), "Berkas bantuan tidak ditemukan: /a/lintara.hlp");
    EXPECT_EQ(HelpFileMissingText({"/a/lintara.hlp", "/b/lintara.hlp"}),
              "Berkas bantuan tidak ditemukan. Sudah dicari di:\n/a/lintara.hlp\n/b/lintara.hlp");
}

TEST(HelpPage, EveryLinkWithinThePageHasItsAnchor)
{
  for (const char* name : {"lintara.hlp", "lintara_en.hlp"}) {
    SCOPED_TRACE(name);
    const QString page = ReadHelpSource(name);
    ASSERT_FALSE(page.isEmpty());
    // All anchors are gathered before the first link is checked, because a table of contents links
    // to anchors further down the page.
    QSet<QString> anchors;
    // The raw string needs its own delimiter: the pattern contains a closing bracket followed by a
    // quote, which would end a plain raw string too early.
    for (const auto& m : QRegularExpression(R"re(<a name="([^"]+)")re").globalMatch(page))
        anchors.insert(m.captured(1));
    int links = 0;
    for (const auto& m : QRegularExpression(R"re(<a href="#([^"]+)")re").globalMatch(page)) {
        ++links;
        EXPECT_TRUE(anchors.contains(m.captured(1))) << m.captured(1).toStdString();
    }
    // Without this count the test would pass on a page where the link pattern matches nothing.
    EXPECT_GT(links, 0);
  }
}

// Pictures are looked up beside the page, where they are installed too.
TEST(HelpPage, EveryPictureIsBesideThePage)
{
    const QString page = ReadHelpSource();
    int pictures = 0;
    for (const auto& m : QRegularExpression(R"re(<img src="([^"]+)")re").globalMatch(page)) {
        ++pictures;
        // QImage is null both for a missing file and for one it cannot decode, so this covers the
        // two cases at once.
        EXPECT_FALSE(QImage(SourceData + "/help/" + m.captured(1)).isNull()) << m.captured(1).toStdString();
    }
    EXPECT_GT(pictures, 0);
}

TEST(HelpPage, EachSearchOfTheMenuAlgoritmeIsExplained)
{
    const QString page = ReadHelpSource();
    // These are searched in the page's source, so each name must stand there unbroken by tags or
    // line ends.
    for (const char* item : {"Pencarian melebar (BFS)", "Pencarian mendalam (DFS)", "Dijkstra (jarak sel)",
                             "A* (jarak sel)", "BFS dua arah", "Bandingkan", "Tampilkan di kanvas"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(item))) << item;
}

TEST(HelpPage, WorkedExampleMatchesTheExampleFileByteForByte)
{
    const QString page = ReadHelpSource();
    QFile example(SourceData + "/../examples/contoh.grf");
    if (!example.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "examples/contoh.grf is not there yet";
    // Trimming drops the newline at the end of the file, so that the text sits directly between
    // the tags: a file of "NODE 1 1 A" and a newline is looked for as "<pre>NODE 1 1 A</pre>".
    // Line ends inside the example must still agree.
    const QString lines = QString::fromUtf8(example.readAll());
    EXPECT_TRUE(page.contains("<pre>" + lines.trimmed() + "</pre>"));
    EXPECT_TRUE(ReadHelpSource("lintara_en.hlp").contains("<pre>" + lines.trimmed() + "</pre>"));
}

// The English window shows the English help, in a window of its own title.
TEST(HelpViewer, TheEnglishWindowShowsTheEnglishHelp)
{
    DataDirOverride env(std::nullopt);
    RecordingDialogs dialogs;
    // A window left from an earlier test would be reused with its Indonesian page and title.
    // Deleting it first makes ShowHelpContents build a new one while the English translations are
    // installed.
    for (THelpViewer* old : HelpWindows())
        delete old;
    const ProgramTranslations english(Language::English, true, QLocale(QLocale::English, QLocale::UnitedStates));
    QWidget mainWindow;
    mainWindow.show();
    ShowHelpContents(&mainWindow, "Vertex Editor");
    EXPECT_TRUE(dialogs.Errors.empty());
    const auto windows = HelpWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows.front()->windowTitle(), "Lintara Help");
    const QString text = windows.front()->Browser()->toPlainText();
    for (const char* expected : {"Using the mouse", "Add vertex", "Connect vertex", "Save As...", "Search!",
                                 "About...", "CONNECTOR 1 1 4 1", "Languages", "Help > Language"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains("Menggunakan tetikus"));
    mainWindow.close();
    // Removes the English window, so that a later test in this process does not get it back in
    // place of an Indonesian one.
    for (THelpViewer* viewer : HelpWindows())
        delete viewer;
}

TEST(AppIcon, CarriesEveryThemeSize)
{
    const QIcon icon = LintaraIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
    // QIcon scales a pixmap down but not up, so a result of exactly 48 x 48 needs a picture at
    // least that large.
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
}

}  // namespace
