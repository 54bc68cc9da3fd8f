// The window's language: chosen by the locale and the "Bahasa" setting,
// the window's texts in English, the readers' messages and Qt's dialogs in
// the window's language, while the readers' own texts stay as they are.
#include "window_fixture.h"
#include "write_file.h"

#include "Utilfuncs.h"
#include "programlanguage.h"
#include "programtranslations.h"
#include "readmessages.h"

#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QFileDialog>
#include <QStatusBar>
#include <QTimer>
#include <QHeaderView>
#include <QTreeView>

#include <memory>
#include <optional>

namespace {

// A separator becomes "-", so one comparison checks the order of the items and the place of each
// dividing line. The texts keep their "&", which checks the shortcut letters as well.
QStringList Titles(const QList<QAction*>& actions)
{
    QStringList titles;
    for (QAction* a : actions)
        titles << (a->isSeparator() ? QString("-") : a->text());
    return titles;
}

}  // namespace

TEST(ProgramLanguage, FollowsTheFirstUserLanguageThatHasATranslation)
{
    // The list is read from the front and languages without a translation are passed over:
    // "de-DE", "en-US" gives English because German is skipped, while "id-ID", "en-US" stops at
    // Indonesian. A list that runs out, or is empty, gives Indonesian. Both "en-US" and "en_US"
    // are understood.
    const struct {
        QStringList UiLanguages;
        Language Expected;
    } cases[] = {
        {{"en-US", "en"}, Language::English},
        {{"en-GB"}, Language::English},
        {{"id-ID", "id"}, Language::Indonesian},
        {{"in"}, Language::Indonesian},  // the old code of Indonesian
        {{"C"}, Language::Indonesian},
        {{"POSIX"}, Language::Indonesian},
        {{"de-DE", "de"}, Language::Indonesian},
        {{}, Language::Indonesian},
        {{"de-DE", "en-US"}, Language::English},  // LANGUAGE=de:en
        {{"id-ID", "en-US"}, Language::Indonesian},
        {{"en_US"}, Language::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageForLocales(c.UiLanguages), c.Expected) << c.UiLanguages.join(',').toStdString();
}

TEST(ProgramLanguage, TheSettingOverridesTheLocaleUntilItIsCleared)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale c(QLocale::C);
    // Holds only while no setting is stored, so every test that stores one has to clear it again.
    EXPECT_EQ(StartLanguage(english), Language::English);
    SetLanguageSetting("id");
    EXPECT_EQ(StartLanguage(english), Language::Indonesian);
    SetLanguageSetting("en");
    EXPECT_EQ(StartLanguage(c), Language::English);
    // Empty text means no choice. After it the same two locales must lead to different languages
    // again, which shows that the locale decides once more.
    SetLanguageSetting("");
    EXPECT_EQ(LanguageSetting(), "");
    EXPECT_EQ(StartLanguage(c), Language::Indonesian);
    EXPECT_EQ(StartLanguage(english), Language::English);
}

// A window made with the translations of a language installed first, as
// the program does.
template <Language L>
class LanguageWindowTest : public ::testing::Test {
protected:
    // Has to stay the first member: members are constructed in the order they are declared, and
    // form takes its texts while it is built. Destruction runs the other way, so the translations
    // also outlive the window. The same order has dialogs installed before form exists.
    std::unique_ptr<ProgramTranslations> translations = std::make_unique<ProgramTranslations>(
        L, true, L == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(QLocale::C));
    FakeDialogs dialogs;
    QTemporaryDir dir;
    MainWindow form;

    // The setting outlives the window and the fixture. Clearing it here, and not at the end of a
    // test, also covers a test that an ASSERT leaves early.
    void TearDown() override { SetLanguageSetting(""); }

    QString WriteFile(const QString& name, const QByteArray& bytes) { return WriteFileIn(dir, name, bytes); }
    // Gives null for a name that no action has, and callers use the result unchecked, so a
    // misspelt name crashes the test.
    QAction* Act(const char* name) const { return form.findChild<QAction*>(name); }
    // Runs one import through the menu action and gives the text of the last error box. Old errors
    // are cleared first, so an earlier import's text cannot be taken for this one's. An import
    // without an error gives a marker text that matches no expected message.
    QString ImportError(const QString& name, const QByteArray& bytes)
    {
        dialogs.Errors.clear();
        dialogs.OpenNames = {WriteFile(name, bytes)};
        Act("actionImport")->trigger();
        return dialogs.Errors.empty() ? QString("<no error>") : dialogs.Errors.back().Text;
    }
};
using EnglishWindowTest = LanguageWindowTest<Language::English>;
using IndonesianWindowTest = LanguageWindowTest<Language::Indonesian>;

TEST_F(EnglishWindowTest, TitlesMenusAndBoxesSpeakEnglish)
{
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(form.windowTitle(), "Vertex Editor");
    EXPECT_EQ(Titles(form.menuBar()->actions()), QStringList({"&File", "&Edit", "&View", "&Search!", "&Algorithm", "S&teps", "&Help"}));
    EXPECT_EQ(Titles(form.findChild<QMenu*>("menuFile")->actions()),
              QStringList({"New", "Open...", "Open Recent", "&Save", "Save &As...", "Import...", "Export...", "Print...", "-", "Quit"}));
    EXPECT_EQ(Titles(form.findChild<QMenu*>("menuHelp")->actions()), QStringList({"Contents", "&Language", "About..."}));
    EXPECT_EQ(Titles(form.findChild<QMenu*>("menuLanguage")->actions()),
              QStringList({"As the system says", "Bahasa Indonesia", "English"}));

    // A bad line of a .grf file: the reader's Indonesian text in English,
    // in a box titled as the window.
    form.start({WriteFile("bad.grf", "EDGE 1 1\nNODE 1 1 A\nCONNECTOR 1 1 9 9\n")});
    // The unknown keyword gives the first box and the connector to the cell 9, 9, where no vertex
    // stands, gives the second. The NODE line between them is read without complaint. The ASSERT
    // guards the indexing below.
    ASSERT_EQ(dialogs.Errors.size(), 2u);
    EXPECT_EQ(dialogs.Errors[0].Text, "Wrong keyword in the file: EDGE");
    EXPECT_EQ(dialogs.Errors[0].Title, "Vertex Editor");
    EXPECT_EQ(dialogs.Errors[1].Text, "Wrong vertex connector in the file;\r\nX1=1  Y1=1  X2=9  Y2=9");

    // Zoomed far out, the status bar writes a decimal point.
    for (int i = 0; i < 12; ++i)
        Act("actionZoomOut")->trigger();
    const QString zoom = form.findChild<QLabel*>("pointerStatus")->text();
    // Asks for one digit after the point, directly before the space and the percent sign at the
    // end: "12.5 %" matches, while "12,5 %" and "12 %" do not.
    EXPECT_TRUE(QRegularExpression("\\d\\.\\d %$").match(zoom).hasMatch()) << zoom.toStdString();

    // An edit: "Undo" names its step in English.
    form.document().AddNode(3, 3);
    EXPECT_EQ(Act("actionUndo")->text(), "Undo Add vertex");
    EXPECT_EQ(form.windowTitle(), "Vertex Editor *");
    // Queued before close(), because the question is asked during it. With an empty queue
    // FakeDialogs would answer Cancel.
    dialogs.Answers = {Answer::No};
    form.close();
    ASSERT_EQ(dialogs.Questions.size(), 1u);
    EXPECT_EQ(dialogs.Questions[0].Text, "The file is not saved.\r\nSave it now?");
}

TEST_F(EnglishWindowTest, ImportErrorsStayInTheReadersEnglish)
{
    EXPECT_TRUE(ImportError("bad.csv", "a,b\n\"c,d\n").endsWith("bad.csv, line 2, column 1: the quoted field is not closed"));
    // Column 30 is the length of the second line: 9 characters for the graphml tag, 7 for graph
    // and 14 for node. The error is thus reported where the input stops.
    EXPECT_TRUE(ImportError("cut.graphml", "<?xml version=\"1.0\"?>\n<graphml><graph><node id=\"a\"/>")
                    .endsWith("cut.graphml, line 2, column 30: Premature end of document"));
}

TEST_F(IndonesianWindowTest, ImportErrorsAreShownInIndonesian)
{
    EXPECT_EQ(form.windowTitle(), "Penyunting Verteks");
    const struct {
        const char* Name;
        QByteArray Bytes;
        QString Shown;  // after the file's folder
    } cases[] = {
        {"bad.csv", "a,b\n\"c,d\n", "bad.csv, baris 2, kolom 1: kolom yang diawali tanda kutip tidak ditutup"},
        {"cut.graphml", "<?xml version=\"1.0\"?>\n<graphml><graph><node id=\"a\"/>",
         "cut.graphml, baris 2, kolom 30: Dokumen berakhir sebelum waktunya"},
        {"bad.dot", "graph { a -- b -- }\n", "bad.dot, baris 1: kesalahan tata bahasa di dekat '}'"},
        {"ids.csv", "id,label,source,target\n1,a,,\n1,b,,\n", "ids.csv, baris 3: id \"1\" ditulis dua kali"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImportError(c.Name, c.Bytes), dir.filePath(c.Shown)) << c.Name;
    // The file dialog's filters name the formats in Indonesian too.
    EXPECT_TRUE(dialogs.LastOpen.Filter.contains("Daftar sisi (*.edgelist *.tsv")) << dialogs.LastOpen.Filter.toStdString();
}

TEST_F(IndonesianWindowTest, EveryKnownReaderTextHasItsIndonesian)
{
    QStringList untranslated;
    for (const QString& text : KnownReaderTexts()) {
        // translate() gives back its source text when it finds no translation, so an unchanged
        // text counts as missing. The loop collects them all, and one failure then lists every
        // gap.
        const QString shown = QCoreApplication::translate("ReaderMessage", text.toUtf8().constData());
        if (shown == text)
            untranslated << text;
    }
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(" | ").toStdString();
}

TEST_F(IndonesianWindowTest, ThePrintDialogSpeaksIndonesian)
{
    QPrinter printer;
    // The dialog is built but not shown, which is enough because its texts are set on
    // construction. They are Qt's own texts, so this checks that the program's translations cover
    // Qt's dialogs too.
    QPrintDialog dialog(&printer, &form);
    EXPECT_EQ(dialog.windowTitle(), "Cetak");
    QStringList buttons;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        buttons << b->text();
    // Only the presence of each button is checked, not the whole list, so further buttons in the
    // dialog do no harm.
    EXPECT_TRUE(buttons.contains("&Pilihan >>")) << buttons.join('|').toStdString();
    EXPECT_TRUE(buttons.contains("&Cetak")) << buttons.join('|').toStdString();
    EXPECT_TRUE(buttons.contains("&Sifat")) << buttons.join('|').toStdString();
}

TEST_F(IndonesianWindowTest, BahasaKeepsTheChoiceForTheNextStart)
{
    QMenu* menu = form.findChild<QMenu*>("menuLanguage");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "Ba&hasa");
    EXPECT_EQ(Titles(menu->actions()), QStringList({"Menurut sistem", "Bahasa Indonesia", "English"}));
    SetLanguageSetting("");
    Act("actionLanguageEnglish")->trigger();
    EXPECT_EQ(LanguageSetting(), "en");
    // The locale passed in is Indonesian, so English can come only from the stored choice.
    EXPECT_EQ(StartLanguage(QLocale(QLocale::Indonesian, QLocale::Indonesia)), Language::English);
    EXPECT_EQ(form.statusBar()->currentMessage(), "Bahasa yang dipilih berlaku mulai Lintara dibuka lagi.");
    // The window itself keeps its language until the next start.
    EXPECT_EQ(form.windowTitle(), "Penyunting Verteks");
    // Following the system is stored as empty text and not as a language code, the same state that
    // a first start without a choice has.
    Act("actionLanguageSystem")->trigger();
    EXPECT_EQ(LanguageSetting(), "");
}

// The readers keep their own texts: lintara-cli prints them, and --json
// callers read them.
TEST_F(EnglishWindowTest, TheReadersOwnTextsAreLeftAsTheyAre)
{
    // The English translations are installed here, yet the text stays Indonesian: LoadMessageText
    // does not translate, and WindowMessage does so only for display.
    EXPECT_EQ(LoadMessageText(StrBadKeyword, "EDGE"), "Kesalahan kata kunci pada arsip: EDGE");
    EXPECT_EQ(WindowMessage(LoadMessageText(StrBadKeyword, "EDGE")), "Wrong keyword in the file: EDGE");
    // A text that is no known message, or an insert that looks like one,
    // comes out as it is.
    EXPECT_EQ(WindowMessage(QString("something else")), "something else");
    // The insert itself looks like placeholders. It must be put in as plain text and not be
    // expanded again, or the "%2%1" would be changed or lost.
    EXPECT_EQ(WindowMessage(LoadMessageText(StrBadKeyword, "%2%1")), "Wrong keyword in the file: %2%1");
}

// The real open dialog shows a file's size and type whole ("369 bytes",
// "XML Document"), not cut to "369...tes".
TEST(FileDialogColumns, SizeAndTypeAreShownWhole)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("a-graph-with-a-rather-long-name-to-take-the-room.graphml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"/>\n") +
               QByteArray(369 - 82, ' '));
    // Closed before the dialog opens, so that all bytes are on disk when the dialog reads the
    // file's size.
    file.close();
    SetDialogs(nullptr);
    FileDialogSettings settings{"Buka", "GraphML (*.graphml)", "graphml", dir.filePath("x.graphml")};
    QStringList cut;
    int checked = 0;
    int shownTicks = 0;
    // OpenFileName does not return while its dialog is open, so the checks run from a timer, which
    // the dialog's own event loop keeps firing.
    QTimer inspector;
    QObject::connect(&inspector, &QTimer::timeout, [&] {
        // Null until the dialog has come up, and again after it is closed. Such a tick does
        // nothing and the next one tries again.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* details = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(details, nullptr);
        const QModelIndex root = details->rootIndex();
        if (details->model()->rowCount(root) == 0)
            return;  // the folder is still being read
        // The first three ticks that see a row only count, and the fourth does the check, about
        // 150 ms after the first.
        if (++shownTicks < 4)
            return;  // as the user sees it, once the rows are laid out
        // Column 0 is the name, which may be cut and is left out. Columns 1 and 2 are the size and
        // the type; row 0 is the one file in the folder.
        for (int column = 1; column <= 2; ++column) {
            const QModelIndex cell = details->model()->index(0, column, root);
            const QString text = cell.data().toString();
            // The width of the text alone in the view's font, without the margins of the cell. It
            // is the least the column must have.
            const int needed = details->fontMetrics().horizontalAdvance(text);
            if (text.isEmpty() || details->columnWidth(column) < needed)
                cut << QString("%1 in %2 pixels").arg(text).arg(details->columnWidth(column));
            ++checked;
        }
        // Ends the modal dialog as Cancel does, so that OpenFileName returns with an empty name.
        // Without it the test would wait forever.
        dialog->reject();
    });
    inspector.start(50);
    EXPECT_TRUE(Dialogs().OpenFileName(nullptr, settings).isEmpty());
    // One check for each of the two columns. A count of 0 would mean that the inspector never got
    // to the rows, and then the empty cut list would prove nothing.
    EXPECT_EQ(checked, 2);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(", ").toStdString();
}
