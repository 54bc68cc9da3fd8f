// lintara-cli render: the PNG holds the editor's picture of the file.
#include "graph.h"
#include "graphfile.h"
#include "graphpainter.h"
#include "lookandfeel.h"
#include "search.h"
#include "searchview.h"
#include "stepper.h"
#include "stream.h"
#include "zoom.h"

#include "cli_runner.h"

#include <QGuiApplication>
#include <QImage>

namespace {

const std::string Examples = LINTARA_SOURCE_DIR "/examples/";

// Puts the command name in front, so the tests list only what follows render.
class RenderCli : public CliTest {
protected:
    CliOutcome Render(std::vector<std::string> args)
    {
        args.insert(args.begin(), "render");
        return RunCli(args);
    }
};

// The picture the editor's window shows for the file: cursor on cell (0, 0).
QImage EditorPicture(const std::string& file, QSize size, int originX, int originY, bool search)
{
    ZGraph graph;
    FileStream in(file, FileStream::Mode::Read);
    ReadGraph(graph, in, {});
    // The search needs two different ends; without them the path stays empty and the plain graph
    // is drawn.
    if (search && graph.StartNode && graph.EndNode && graph.StartNode != graph.EndNode)
        graph.Path = FindPath(graph.StartNode, graph.EndNode, graph.Nodes);
    QImage image(size, LintaraCanvasFormat);
    CellGrid grid;
    grid.OriginX = originX;
    grid.OriginY = originY;
    GraphPainter(graph).Paint(image, image.rect(), grid, Cell{0, 0}, LintaraPaintColors(QGuiApplication::palette()),
                              LintaraWindowFont());
    return image;
}

// pixel() returns the alpha byte too, so the colour must be given with it: 0xff008000 can match an
// opaque pixel, 0x00008000 cannot.
int CountColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

}  // namespace

TEST_F(RenderCli, DrawsTheEditorsPictureOfTheFile)
{
    // The size and origin here must agree with the options beside them, or with the defaults, 640
    // x 480 and (0, 0), where there are none. The fourth case puts the origin at both ends of the
    // 32-bit range, where adding to a cell number could overflow.
    const struct {
        const char* file;
        std::vector<std::string> options;
        QSize size;
        int originX, originY;
        bool search;
    } cases[] = {
        {"contoh.grf", {}, {640, 480}, 0, 0, false},
        {"contoh.grf", {"--search"}, {640, 480}, 0, 0, true},
        {"kota.grf", {"--size", "300x200", "--origin", "-40,7", "--search"}, {300, 200}, -40, 7, true},
        {"labirin-40x30.grf", {"--origin", "-2147483648,2147483647", "--size", "64x48"}, {64, 48}, INT32_MIN, INT32_MAX, false},
        {"labirin-40x30.grf", {"--search", "--size", "800x600"}, {800, 600}, 0, 0, true},
    };
    for (const auto& c : cases) {
        const std::string file = Examples + c.file;
        const std::string out = Dir + "/out.png";
        std::vector<std::string> args{file, "-o", out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliOutcome run = Render(args);
        ASSERT_EQ(run.Status, 0) << c.file << ": " << run.Err;
        // Naming the format makes the load fail if the file holds some other kind of picture.
        QImage png(QString::fromStdString(out), "PNG");
        ASSERT_FALSE(png.isNull()) << c.file;
        const QImage expected = EditorPicture(file, c.size, c.originX, c.originY, c.search);
        // QImage compares pixel formats as well as pixels, and a loaded PNG may have another one,
        // so it is converted first.
        EXPECT_EQ(png.convertToFormat(LintaraCanvasFormat), expected) << c.file << " " << testing::PrintToString(c.options);
    }
}

TEST_F(RenderCli, SearchDrawsThePathAndTheLevels)
{
    const std::string out = Dir + "/plain.png", searched = Dir + "/searched.png";
    ASSERT_EQ(Render({Examples + "contoh.grf", "-o", out}).Status, 0);
    ASSERT_EQ(Render({Examples + "contoh.grf", "--search", "-o", searched}).Status, 0);
    const QImage plain(QString::fromStdString(out)), withPath(QString::fromStdString(searched));
    EXPECT_EQ(plain.size(), QSize(640, 480));
    const QRgb green = 0xff008000;
    EXPECT_EQ(CountColour(plain, green), 0);
    EXPECT_GT(CountColour(withPath, green), 100);
    // Dots invert the window colour: a cell corner away from the graph.
    const QRgb window = LintaraPaintColors(QGuiApplication::palette()).Background.rgb();
    // Cells are 18 pixels wide, so this is pixel (540, 360), the corner of cell (30, 20). The XOR
    // flips red, green and blue and the OR keeps the pixel opaque: white 0xffffffff gives black
    // 0xff000000.
    EXPECT_EQ(plain.pixel(18 * 30, 18 * 20), (window ^ 0x00ffffffu) | 0xff000000u);
}

// --step, --all-paths and --level-colours draw what the editor shows of the
// stepped search; a step beyond the last is the last.
TEST_F(RenderCli, StepsAsTheEditorShowsThem)
{
    const std::string file = Examples + "labirin-40x30.grf";
    // The flags of look follow the options: the frontier with --step, then all paths, then level
    // colours. Without --step the finished search is drawn, which is the last step with no
    // frontier.
    const struct {
        std::vector<std::string> options;
        std::int32_t step;  // -1: the last
        SearchLook look;
    } cases[] = {
        {{"--step", "0"}, 0, {true, false, false}},
        {{"--search", "--step", "17", "--level-colours"}, 17, {true, false, true}},
        {{"--step", "100000", "--all-paths"}, -1, {true, true, false}},
        {{"--level-colours", "--all-paths"}, -1, {false, true, true}},
    };
    for (const auto& c : cases) {
        const std::string out = Dir + "/step.png";
        std::vector<std::string> args{file, "-o", out, "--size", "740x560"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliOutcome run = Render(args);
        ASSERT_EQ(run.Status, 0) << run.Err;

        ZGraph graph;
        FileStream in(file, FileStream::Mode::Read);
        ReadGraph(graph, in, {});
        SearchStepper stepper(graph);
        // The value -1 spares the table the number of steps that the maze takes; 100000 lies
        // beyond it and must give the same picture as the last step.
        stepper.GoTo(c.step < 0 ? stepper.LastStep() : c.step);
        GraphPainter painter(graph);
        painter.SetSearchView(StepView(stepper, c.look));
        QImage expected(740, 560, LintaraCanvasFormat);
        painter.Paint(expected, expected.rect(), CellGrid{}, Cell{0, 0}, LintaraPaintColors(QGuiApplication::palette()),
                      LintaraWindowFont());
        const QImage png(QString::fromStdString(out), "PNG");
        EXPECT_EQ(png.convertToFormat(LintaraCanvasFormat), expected) << testing::PrintToString(c.options);
        // Equal pictures could both lack the frontier, so its colour is looked for as well: it
        // must be there exactly when look asks for it.
        EXPECT_EQ(CountColour(png, CanvasColor::Frontier) > 0, c.look.Frontier) << testing::PrintToString(c.options);
    }
}

TEST_F(RenderCli, ZoomAndFitDrawTheEditorsZoomedPicture)
{
    const std::string file = Examples + "labirin-40x30.grf";
    ZGraph graph;
    FileStream in(file, FileStream::Mode::Read);
    ReadGraph(graph, in, {});
    graph.Path = FindPath(graph.StartNode, graph.EndNode, graph.Nodes);
    // A cell has 18 pixels at 100 percent, so 50 gives 9, and 2.8 gives 0.504, drawn as one pixel
    // for two cells. In 100 x 150 the width allows 100 / 40 = 2.5 pixels a cell and the height 5,
    // so the fit takes 2. That leaves 20 and 90 pixels over, and half of each is the origin (10,
    // 45).
    const struct {
        std::vector<std::string> options;
        CellGrid grid;
    } cases[] = {
        {{"--zoom", "50", "--origin", "5,-3"}, Zoom{9, 1}.Grid(5, -3)},
        {{"--zoom", "2.8"}, Zoom{1, 2}.Grid(0, 0)},
        {{"--fit"}, Zoom{5, 1}.Grid(0, 0)},  // 40 x 30 cells of 5 pixels fill 200 x 150
        {{"--fit", "--size", "100x150"}, Zoom{2, 1}.Grid(10, 45)},  // 80 x 60 pixels, centred
    };
    for (const auto& c : cases) {
        const std::string out = Dir + "/zoomed.png";
        // The last case adds a second --size behind this one, and its expected grid is right only
        // if the later value counts.
        std::vector<std::string> args{file, "-o", out, "--search", "--size", "200x150"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(Render(args).Status, 0) << testing::PrintToString(c.options);
        const QSize size = QImage(QString::fromStdString(out)).size();
        QImage expected(size, LintaraCanvasFormat);
        GraphPainter painter(graph);
        painter.SetZoomDetail(true);
        painter.Paint(expected, expected.rect(), c.grid, Cell{0, 0}, LintaraPaintColors(QGuiApplication::palette()),
                      LintaraWindowFont());
        EXPECT_EQ(QImage(QString::fromStdString(out)).convertToFormat(LintaraCanvasFormat), expected)
            << testing::PrintToString(c.options);
        // Counted in the expected picture, which the PNG has just been compared with. It guards
        // against a path that vanishes at the small zooms.
        EXPECT_GT(CountColour(expected, 0xff008000), 100) << "the path shows";
    }
}

TEST_F(RenderCli, WrongUsageExitsWithTwo)
{
    const std::string in = Examples + "contoh.grf", out = Dir + "/x.png";
    // Some values lie just past a limit: 16385 is one more than the largest side, and 2147483648
    // one more than the largest 32-bit origin. --fit chooses both zoom and origin itself, so it
    // goes with neither option.
    const std::vector<std::vector<std::string>> cases = {
        {in},
        {"-o", out},
        {in, "-o"},
        {in, "-o", out, "--size", "0x10"},
        {in, "-o", out, "--size", "10x"},
        {in, "-o", out, "--size", "axb"},
        {in, "-o", out, "--size", "16385x10"},
        {in, "-o", out, "--origin", "1"},
        {in, "-o", out, "--origin", "1,2,3"},
        {in, "-o", out, "--origin", "2147483648,0"},
        {in, "-o", out, "--colour"},
        {in, "-o", out, "--zoom", "0"},
        {in, "-o", out, "--zoom", "-5"},
        {in, "-o", out, "--zoom", "50%"},
        {in, "-o", out, "--fit", "--zoom", "50"},
        {in, "-o", out, "--origin", "1,2", "--fit"},
        {in, "-o", out, "--step"},
        {in, "-o", out, "--step", "-1"},
        {in, "-o", out, "--step", "2x"},
        {in, in, "-o", out},
    };
    for (const auto& args : cases) {
        const CliOutcome run = Render(args);
        EXPECT_EQ(run.Status, 2) << testing::PrintToString(args);
        EXPECT_NE(run.Err.find("Usage: lintara-cli"), std::string::npos);
        // The cases share one output path, so a file created by one of them would fail the later
        // ones too.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(RenderCli, FilesThatCannotBeOpenedOrCreatedExitWithOne)
{
    const std::string missing = Dir + "/missing.grf";
    CliOutcome run = Render({missing, "-o", Dir + "/x.png"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("Cannot open file " + missing + ": No such file or directory."), std::string::npos) << run.Err;

    const std::string unwritable = Dir + "/no/such/folder/x.png";
    run = Render({Examples + "contoh.grf", "-o", unwritable});
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("Cannot create file " + unwritable + ": No such file or directory."), std::string::npos) << run.Err;
}

// The tests paint with the palette and fonts of Qt, which need a QGuiApplication, so this main
// creates one before they run. The platform is set first because the constructor reads it, and a
// value from outside is kept. The lintara-cli processes inherit it through the environment.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
