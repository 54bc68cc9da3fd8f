// "Impor...", "Ekspor..." and "Cetak..." in "Arsip": other formats in and
// out, pictures of the whole graph or of the view, printing.
#include "window_fixture.h"

#include "graphfile.h"

#include <QFile>
#include <QMenu>
#include <QSvgRenderer>

namespace {

// Drives the import, export and print actions of a live window whose dialogs are scripted. A test
// queues file names and answers in dialogs before it runs an action, because the action asks for
// them while it runs. What comes out is then read from the document, from the written file or from
// what the dialogs recorded. GrfText turns the current graph into text, so that the graph before
// an action and the graph after it compare as two strings.
const QByteArray Example = "START 1 1 A\nNODE 4 1 \nFINISH 4 5 B\nCONNECTOR 4 1 4 5\nCONNECTOR 1 1 4 1\n";

class ExportTest : public WindowTest {
protected:
    void Run(QAction* command) { command->trigger(); }

    // Writes the live graph to memory, not to a file, so it leaves the document's file name and
    // modified state out of the comparison.
    std::string GrfText()
    {
        MemoryStream out;
        WriteGraph(Graph(), out);
        return out.Data();
    }
};

}  // namespace

TEST_F(ExportTest, CetakHasItsShortcutAndEksporAFilterForEachFormat)
{
    EXPECT_EQ(Act("actionPrint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    Act("actionImport")->trigger();
    Act("actionExport")->trigger();
    // The whole string is compared, so the order of the formats counts too. Import lists the .gz
    // names beside the plain ones; export lists plain names and adds the three picture formats.
    EXPECT_EQ(dialogs.LastOpen.Filter,
              "GraphML (*.graphml *.graphml.gz);;Graphviz DOT (*.dot *.gv *.dot.gz *.gv.gz);;CSV (*.csv *.csv.gz);;"
              "JSON (*.json *.json.gz);;Edge list (*.edgelist *.tsv *.edgelist.gz *.tsv.gz);;GML (*.gml *.gml.gz)");
    EXPECT_EQ(dialogs.LastSave.Filter, "GraphML (*.graphml);;Graphviz DOT (*.dot *.gv);;CSV (*.csv);;JSON (*.json);;"
                                       "Edge list (*.edgelist *.tsv);;GML (*.gml);;"
                                         "Gambar PNG (*.png);;Gambar SVG (*.svg);;Dokumen PDF (*.pdf)");
}

TEST_F(ExportTest, ExportedGraphsImportAsNewUnsavedDocumentsWithoutAName)
{
    Open(Example);
    const std::string original = GrfText();
    for (const char* extension : {"graphml", "dot", "json"}) {
        SCOPED_TRACE(extension);
        const QString path = dir.filePath(QStringLiteral("g.") + extension);
        dialogs.SaveNames = {path};
        Run(Act("actionExport"));
        EXPECT_TRUE(dialogs.Errors.empty()) << dialogs.Errors[0].Text.toStdString();
        // Another graph takes the place of the exported one, so a match after the import cannot
        // come from leftovers. It also gives the document a file name, which the import has to
        // clear.
        Open("NODE 0 0 other\n");
        dialogs.OpenNames = {path};
        Run(Act("actionImport"));
        EXPECT_EQ(GrfText(), original) << (dialogs.Errors.empty() ? QString() : dialogs.Errors.back().Text).toStdString() << dialogs.Questions.size();
        EXPECT_TRUE(Doc().FileName().isEmpty());
        EXPECT_TRUE(Doc().Modified());
    }
    // "Simpan" asks for a name.
    dialogs.Answers.clear();
    Run(Act("actionSave"));
    // Three exports in the loop and one save without a name: 3 + 1 = 4.
    EXPECT_EQ(dialogs.SaveDialogs, 4);
}

TEST_F(ExportTest, AFileThatCannotBeImportedLeavesTheDocumentAsItIs)
{
    Open(Example);
    const std::string before = GrfText();
    dialogs.OpenNames = {WriteFile("bad.csv", "a,b\n\"c,d\n")};
    Run(Act("actionImport"));
    ASSERT_EQ(dialogs.Errors.size(), 1u);
    EXPECT_TRUE(dialogs.Errors[0].Text.endsWith("bad.csv, line 2, column 1: the quoted field is not closed"));
    EXPECT_EQ(GrfText(), before);
    EXPECT_FALSE(Doc().FileName().isEmpty());
    EXPECT_FALSE(Doc().Modified());
}

TEST_F(ExportTest, GzipFilesOpenAndImportAsUnsavedGraphs)
{
    // A .grf compressed with gzip is opened as imported: "Simpan" never
    // writes plain text over the compressed file. A GML through "Impor".
    const QString grf = QString::fromUtf8(LINTARA_TEST_DATA) + "/small.grf.gz";
    const QString gml = QString::fromUtf8(LINTARA_TEST_DATA) + "/nx_graph.gml";
    for (const QString& path : {grf, gml}) {
        SCOPED_TRACE(path.toStdString());
        // The first round leaves a modified document, so an answer is ready should the second be
        // asked about unsaved changes.
        dialogs.Answers = {Answer::No};
        dialogs.OpenNames = {path};
        Run(Act(path == grf ? "actionOpen" : "actionImport"));
        EXPECT_TRUE(dialogs.Errors.empty()) << dialogs.Errors.front().Text.toStdString();
        EXPECT_EQ(Graph().Nodes.size(), 3u);
        EXPECT_EQ(Graph().Connectors.size(), 2u);
        EXPECT_TRUE(Doc().FileName().isEmpty());
        EXPECT_TRUE(Doc().Modified());
    }
}

TEST_F(ExportTest, PicturesShowTheWholeGraphOrTheView)
{
    Open(Example);
    const QString whole = dir.filePath("whole.svg"), view = dir.filePath("view.png");
    dialogs.SaveNames = {whole, view};
    // Used in order with the names above: Yes puts the whole graph into whole.svg, No puts the
    // view into view.png.
    dialogs.Answers = {Answer::Yes, Answer::No};
    Run(Act("actionExport"));
    Run(Act("actionExport"));
    EXPECT_EQ(dialogs.Questions.size(), 2u);
    // The whole graph: vertices from cell (1, 1) to (4, 5), a cell of margin.
    QSvgRenderer svg(whole);
    ASSERT_TRUE(svg.isValid());
    // Rows 1 to 5 are 5 cells, and the margin adds one above and one below: 7 * 18 = 126.
    EXPECT_EQ(svg.viewBox().height(), 7 * 18);
    EXPECT_GE(svg.viewBox().width(), 6 * 18);  // and the label "FINISH B" beyond cell 4
    // The view: the size of the client area.
    EXPECT_EQ(QImage(view).size(), View()->size());
}

// The view of a graph larger than the window, as SVG: the discs of the
// vertices whose cells the client area touches, not the 10,000 of the graph.
TEST_F(ExportTest, ViewPicturesHoldOnlyWhatTheViewShows)
{
    QByteArray block;
    for (int row = 0; row < 100; ++row)
        for (int col = 0; col < 100; ++col)
            block += "NODE " + QByteArray::number(col) + " " + QByteArray::number(row) + "\n";
    Open(block);
    const QString view = dir.filePath("view.svg");
    dialogs.SaveNames = {view};
    dialogs.Answers = {Answer::No};
    Run(Act("actionExport"));
    ASSERT_TRUE(dialogs.Errors.empty());
    const CellGrid grid = View()->grid();
    const QRect client(0, 0, View()->width(), View()->height());
    int touching = 0;
    for (int row = 0; row < 100; ++row)
        for (int col = 0; col < 100; ++col) {
            const PixelPoint corner = grid.CellToClient(col, row);
            // A cell that shows only in part counts as well: 18 pixels wide from x = -10, it still
            // has its last 8 pixels in the view.
            touching += client.intersects(QRect(static_cast<int>(corner.X), static_cast<int>(corner.Y),
                                                grid.CellWidth, grid.CellHeight));
        }
    // Without these bounds the count could prove nothing: 0 would match an empty picture, 10,000
    // an export of the whole graph.
    ASSERT_GT(touching, 0);
    ASSERT_LT(touching, 10000);
    QFile file(view);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("<circle"), touching);
}

TEST_F(ExportTest, CetakPrintsThroughThePrintDialog)
{
    Open(Example);
    Run(Act("actionPrint"));  // cancelled
    EXPECT_EQ(dialogs.PrintDialogs, 1);
    dialogs.PrintToPdf = dir.filePath("printed.pdf");
    Run(Act("actionPrint"));
    // ReadFile gives "<missing>" for a file it cannot open, so an absent PDF fails here as well.
    EXPECT_TRUE(ReadFile(dialogs.PrintToPdf).startsWith("%PDF"));
}
