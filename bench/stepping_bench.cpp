// The search step by step in the editor's window on the 1000 x 1000 maze
// (about 5,600 levels), as the keys run it: starting (one search and the
// levels), a step forward and a step back (the Tags of one level, the labels
// of that level measured, the repaint of a 1000 x 600 view at 18-pixel cells
// and the panel), and a repaint while stepping. Views: 0 plain, 1 with the
// level colours and every shortest path. Part of editor_bench.
#include "maze_window.h"
#include "searchsteps.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

void StartAt(MazeWindow& w, std::int32_t step, bool coloured)
{
    w.Action("actionAllPaths")->setChecked(coloured);
    w.Action("actionLevelColours")->setChecked(coloured);
    w.Action("actionStartSteps")->trigger();
    SearchSteps& steps = *w.Form.findChild<SearchSteps*>();
    while (steps.Stepper()->Step() < step)
        steps.Forward();
    w.Fit();
}

void BM_StartStepping(benchmark::State& state)
{
    MazeWindow w;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        w.Action("actionStartSteps")->trigger();
        QApplication::processEvents();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    state.counters["levels"] = w.Form.findChild<SearchSteps*>()->Stepper()->Levels().Count();
}
BENCHMARK(BM_StartStepping)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StepForward(benchmark::State& state)
{
    MazeWindow w;
    StartAt(w, 0, state.range(0) != 0);
    SearchSteps& steps = *w.Form.findChild<SearchSteps*>();
    for (auto _ : state) {
        if (steps.Stepper()->AtEnd()) {
            state.PauseTiming();
            w.Action("actionStartSteps")->trigger();
            state.ResumeTiming();
        }
        w.Action("actionStepForward")->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StepForward)->ArgName("coloured")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StepBack(benchmark::State& state)
{
    MazeWindow w;
    StartAt(w, 3000, state.range(0) != 0);
    SearchSteps& steps = *w.Form.findChild<SearchSteps*>();
    for (auto _ : state) {
        if (steps.Stepper()->Step() == 0) {
            state.PauseTiming();
            StartAt(w, 3000, state.range(0) != 0);
            state.ResumeTiming();
        }
        w.Action("actionStepBack")->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StepBack)->ArgName("coloured")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RepaintWhileStepping(benchmark::State& state)
{
    MazeWindow w;
    StartAt(w, 40, state.range(0) != 0);
    for (auto _ : state)
        w.View->repaintAll();
}
BENCHMARK(BM_RepaintWhileStepping)->ArgName("coloured")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
