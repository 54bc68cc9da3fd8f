// The editor on the 1000 x 1000 maze: one pointer move during a drag or a
// connection (two small inverted drawings, never a full repaint), a full
// repaint of the window, a line step of a scroll bar, and start-up with the maze file to the first
// painted frame.
#include "maze_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void BM_DragPointerMove(benchmark::State& state)
{
    MazeWindow w;
    const QPoint start = w.At(5, 5);
    QTest::mousePress(w.View, Qt::LeftButton, {}, start);
    int col = 10;
    for (auto _ : state) {
        QTest::mouseMove(w.View, w.At(col, 12));
        col = col == 10 ? 11 : 10;
    }
    QTest::mouseRelease(w.View, Qt::LeftButton, {}, start);
}
BENCHMARK(BM_DragPointerMove)->Unit(benchmark::kMicrosecond);

void BM_ConnectPointerMove(benchmark::State& state)
{
    MazeWindow w;
    // Shift+press on a vertex: the rubber band follows the pointer.
    QTest::mousePress(w.View, Qt::LeftButton, Qt::ShiftModifier, w.At(5, 5));
    int col = 20;
    for (auto _ : state) {
        QTest::mouseMove(w.View, w.At(col, 25));
        col = col == 20 ? 21 : 20;
    }
    QTest::mouseRelease(w.View, Qt::LeftButton, Qt::ShiftModifier, w.At(5, 5));
}
BENCHMARK(BM_ConnectPointerMove)->Unit(benchmark::kMicrosecond);

void BM_WindowFullRepaint(benchmark::State& state)
{
    MazeWindow w;
    for (auto _ : state)
        w.View->repaintAll();
}
BENCHMARK(BM_WindowFullRepaint)->Unit(benchmark::kMillisecond);

// A line step of the vertical bar (an arrow, a wheel notch), back and forth,
// with the repaint: at the actual size (arg 100), where the bars stand
// apart from the view, and at 50 %, where the bar's range and thumb follow
// the view and the graph's box of vertices is asked for each step.
void BM_ScrollLineStep(benchmark::State& state)
{
    MazeWindow w;
    if (state.range(0) != 100)
        w.View->setGrid(Zoom::FromPercent(static_cast<double>(state.range(0))).Grid(0, 0));
    bool down = false;
    for (auto _ : state) {
        down = !down;
        w.View->findChild<QScrollBar*>("verticalScrollBar")->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                                              : QAbstractSlider::SliderSingleStepSub);
    }
}
BENCHMARK(BM_ScrollLineStep)->ArgName("percent")->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

// From creating the window with the maze file named on the command line to
// its first painted frame.
void BM_StartUpToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            MainWindow form;
            form.start({QStringLiteral(LINTARA_BENCH_MAZE_FILE)});
            form.show();
            if (!QTest::qWaitForWindowExposed(&form))
                state.SkipWithError("the window was not shown");
            QApplication::processEvents();
            state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        }
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
