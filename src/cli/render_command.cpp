// lintara-cli render FILE -o OUT.png [--algorithm A] [--search] [--step K]
// [--all-paths] [--level-colours] [--size WxH] [--origin X,Y] [--zoom PERCENT] [--fit]:
// draws what the editor's client area shows for FILE, with the editor's
// drawing code, look and cell size (--zoom: the nearest zoom level to
// PERCENT of it; --fit: as "Tampilkan semua" shows the whole graph), and
// writes it as a PNG image (OUT.jpg: a JPEG image; OUT.svg and OUT.pdf: the
// same view drawn as shapes, only those in view, without the cursor cell;
// a PDF page over 14,400 points is scaled down). The cursor cell is (0, 0), as in a
// window just opened; --search runs the search first, as "Cari!" does when
// there are a START and a FINISH vertex. --step, --all-paths and
// --level-colours draw the search as the editor steps through it (they imply
// --search): step K (the last step when K is beyond it) with its frontier
// highlighted, the edges of every shortest path, the levels as colours.
// --algorithm runs search A of algorithms.h instead of BFS (it implies
// --search): its frontier highlighted at --step K, its vertices coloured in
// the order they were settled, the distances of Dijkstra and A* written in
// cells large enough; --all-paths is BFS's alone.
#include "commands.h"

#include "algorithms.h"
#include "atomicfile.h"
#include "graphpainter.h"
#include "picturefile.h"
#include "lookandfeel.h"
#include "search.h"
#include "searchview.h"
#include "stepper.h"
#include "zoom.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <charconv>
#include <cstdint>
#include <new>
#include <optional>

namespace cli {

namespace {

constexpr int LargestSide = 16384;

struct RenderOptions {
    std::string FileName;
    std::string Output;
    bool Search = false;
    Algorithm Kind = Algorithm::Bfs;
    std::optional<std::int32_t> Step;  // none: the last step
    bool AllPaths = false;
    bool LevelColours = false;
    int Width = 640;
    int Height = 480;
    std::int32_t OriginX = 0;
    std::int32_t OriginY = 0;
    double ZoomPercent = 100;
    bool Fit = false;
    bool Placed = false;  // --origin or --zoom given
};

// Two integers joined by separator, each the whole of its part.
template <class T>
std::optional<std::pair<T, T>> ParsePair(const std::string& text, char separator)
{
    const std::size_t at = text.find(separator);
    if (at == std::string::npos)
        return std::nullopt;
    T first{}, second{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto a = std::from_chars(begin, begin + at, first);
    const auto b = std::from_chars(begin + at + 1, end, second);
    if (a.ec != std::errc() || a.ptr != begin + at || b.ec != std::errc() || b.ptr != end)
        return std::nullopt;
    return std::make_pair(first, second);
}

bool IsJpegName(const std::string& fileName)
{
    const std::string::size_type dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return false;
    QString extension = QString::fromStdString(fileName.substr(dot + 1)).toLower();
    return extension == QLatin1String("jpg") || extension == QLatin1String("jpeg");
}

RenderOptions ParseRenderArgs(const Args& args)
{
    RenderOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError("render: " + arg + " needs a value");
            return args[++i];
        };
        if (arg == "-o") {
            options.Output = value();
        } else if (arg == "--algorithm") {
            const std::optional<Algorithm> named = AlgorithmNamed(value());
            if (!named)
                throw UsageError("render: --algorithm takes bfs, dfs, dijkstra, astar or bidirectional");
            options.Kind = *named;
            options.Search = true;
        } else if (arg == "--search") {
            options.Search = true;
        } else if (arg == "--step") {
            std::int32_t step = -1;
            const std::string& text = value();
            const auto read = std::from_chars(text.data(), text.data() + text.size(), step);
            if (read.ec != std::errc() || read.ptr != text.data() + text.size() || step < 0)
                throw UsageError("render: --step takes a step number from 0");
            options.Step = step;
            options.Search = true;
        } else if (arg == "--all-paths") {
            options.AllPaths = options.Search = true;
        } else if (arg == "--level-colours") {
            options.LevelColours = options.Search = true;
        } else if (arg == "--size") {
            const auto size = ParsePair<int>(value(), 'x');
            if (!size || size->first < 1 || size->second < 1 || size->first > LargestSide || size->second > LargestSide)
                throw UsageError("render: --size takes WxH, from 1x1 to 16384x16384");
            options.Width = size->first;
            options.Height = size->second;
        } else if (arg == "--origin") {
            const auto origin = ParsePair<std::int32_t>(value(), ',');
            if (!origin)
                throw UsageError("render: --origin takes X,Y, two 32-bit integers");
            options.OriginX = origin->first;
            options.OriginY = origin->second;
            options.Placed = true;
        } else if (arg == "--zoom") {
            const std::string& text = value();
            double percent = 0;
            const auto read = std::from_chars(text.data(), text.data() + text.size(), percent);
            if (read.ec != std::errc() || read.ptr != text.data() + text.size() || !(percent > 0) || percent > 1e6)
                throw UsageError("render: --zoom takes a percentage above 0");
            options.ZoomPercent = percent;
            options.Placed = true;
        } else if (arg == "--fit") {
            options.Fit = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("render has no option " + arg);
        } else if (options.FileName.empty()) {
            options.FileName = arg;
        } else {
            throw UsageError("render takes one FILE");
        }
    }
    if (options.FileName.empty())
        throw UsageError("render needs a FILE");
    if (options.Output.empty())
        throw UsageError("render needs -o OUT.png");
    if (options.AllPaths && options.Kind != Algorithm::Bfs)
        throw UsageError("render: --all-paths is for the breadth-first search (--algorithm bfs)");
    if (options.Fit && options.Placed)
        throw UsageError("render: --fit chooses the zoom and the origin itself");
    if (!PictureFormatOfFile(options.Output) && !IsJpegName(options.Output))
        throw UsageError("render: OUT names the picture's format: .png, .jpg, .svg or .pdf");
    return options;
}

}  // namespace

int RenderCommand(const Args& args)
{
    const RenderOptions options = ParseRenderArgs(args);
    std::unique_ptr<ZGraph> graph = LoadGraphFile(options.FileName, PrintMessage);
    const bool stepped = options.Step.has_value() || options.AllPaths || options.LevelColours;
    std::optional<SearchStepper> stepper;
    std::optional<AlgorithmStepper> otherStepper;  // a search other than BFS, stepped
    SearchRun otherRun;                            // the same, run whole
    const bool other = options.Kind != Algorithm::Bfs;
    if (options.Search && graph->StartNode && graph->EndNode && graph->StartNode != graph->EndNode) {
        if (other && stepped) {
            otherStepper.emplace(*graph, options.Kind);
            otherStepper->GoTo(options.Step.value_or(otherStepper->LastStep()));
        } else if (other) {
            otherRun = RunSearch(options.Kind, graph->StartNode, graph->EndNode, graph->Nodes);
            graph->Path = otherRun.Path;
        } else if (stepped) {
            stepper.emplace(*graph);
            stepper->GoTo(options.Step.value_or(stepper->LastStep()));
        } else {
            graph->Path = FindPath(graph->StartNode, graph->EndNode, graph->Nodes);
        }
    }

    // Fonts need an application object; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "lintara-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    const CellGrid grid = options.Fit ? FitGrid(graph->VertexBox(), options.Width, options.Height)
                                      : Zoom::FromPercent(options.ZoomPercent).Grid(options.OriginX, options.OriginY);
    const SearchLook look{options.Step.has_value(), options.AllPaths, options.LevelColours};
    const SearchView view = stepper        ? StepView(*stepper, look)
                            : otherStepper ? StepView(*otherStepper, look)
                                           : RunView(otherRun);
    const PaintColors colors = LintaraPaintColors(QGuiApplication::palette());
    // OUT.svg and OUT.pdf: the same view drawn as shapes, without the cursor cell.
    if (const auto format = PictureFormatOfFile(options.Output); format && *format != PictureFormat::Png) {
        const PictureScene scene{*graph, grid, colors, LintaraWindowFont(), view};
        if (!VectorPictureMatches(scene))
            throw UsageError("render: SVG and PDF pictures need cells as high as a label; zoom in");
        WritePicture(scene, QRect(0, 0, options.Width, options.Height), options.Output, *format);
        DiscardAtExit(std::move(graph));
        return ExitOk;
    }

    QImage image(options.Width, options.Height, LintaraCanvasFormat);
    if (image.isNull())
        throw std::bad_alloc();
    GraphPainter painter(*graph);
    painter.SetZoomDetail(true);
    painter.SetSearchView(view);
    painter.Paint(image, image.rect(), grid, Cell{0, 0}, colors, LintaraWindowFont());

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, IsJpegName(options.Output) ? "JPG" : "PNG"))
        throw StreamError("Cannot encode the image");
    WriteFileAtomically(options.Output, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    DiscardAtExit(std::move(graph));
    return ExitOk;
}

}  // namespace cli
