/*
 * Decides the colours and the distance text with which a search is drawn. StepView and RunView
 * turn the state of a stepper or a run into a SearchView, and DiscColour and DistanceText then
 * read that view for one vertex at a time. The view holds pointers to what it was made from and
 * copies none of it.
 */
#include "searchview.h"

#include "lookandfeel.h"
#include "node.h"
#include "algorithms.h"
#include "stepper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Eleven samples of the viridis colour map at 0, 0.1, ..., 1; colours in
// between are interpolated linearly.
constexpr std::array<QRgb, 11> Viridis = {0x440154, 0x482475, 0x414487, 0x355f8d, 0x2a788e, 0x21918c,
                                          0x22a884, 0x44bf70, 0x7ad151, 0xbddf26, 0xfde725};

int Mix(int a, int b, double t)
{
    return static_cast<int>(std::lround(a + (b - a) * t));
}

}  // namespace

QRgb LevelColour(std::int32_t level, std::int32_t levels)
{
    // A single level would divide by zero, so it takes the first colour. For level 2 of 5, t is
    // 0.25 and at is 2.5, halfway between samples 2 and 3.
    const double t = levels <= 1 ? 0.0 : std::clamp(double(level - 1) / double(levels - 1), 0.0, 1.0);
    const double at = t * (Viridis.size() - 1);
    // At the last level at is 10; capping i at 9 keeps i + 1 inside the table, and f = 1 then
    // gives the last sample.
    const std::size_t i = std::min(static_cast<std::size_t>(at), Viridis.size() - 2);
    const double f = at - double(i);
    const QRgb a = Viridis[i], b = Viridis[i + 1];
    return qRgb(Mix(qRed(a), qRed(b), f), Mix(qGreen(a), qGreen(b), f), Mix(qBlue(a), qBlue(b), f));
}

// The frontier is tested before the scale, so its highlight wins over a level colour.
QRgb DiscColour(const SearchView& view, const ZNode& node)
{
    if (view.Stepping && view.Stepping->InFrontier(node))
        return CanvasColor::Frontier;
    if (node.Tag > 0) {
        if (node.Tag == view.Frontier)
            return CanvasColor::Frontier;
        if (view.ColourScale > 0)
            return LevelColour(node.Tag, view.ColourScale);
    }
    return CanvasColor::Disc;
}

SearchView StepView(const SearchStepper& stepper, const SearchLook& look)
{
    SearchView view;
    if (look.Frontier)
        view.Frontier = stepper.FrontierLevel();
    if (look.LevelColours)
        view.ColourScale = stepper.Levels().Count();
    if (look.AllPaths && stepper.AtEnd() && !stepper.Levels().AllPathEdges().empty())
        view.AllPathEdges = &stepper.Levels().AllPathEdges();
    return view;
}

SearchView StepView(const AlgorithmStepper& stepper, const SearchLook& look)
{
    if (const SearchStepper* levels = stepper.LevelSteps())
        return StepView(*levels, look);
    // Starting from RunView makes the distances show while stepping too. look.AllPaths has no
    // effect on this branch.
    SearchView view = RunView(stepper.Result());
    if (look.Frontier)
        view.Stepping = &stepper;
    if (look.LevelColours)
        view.ColourScale = static_cast<std::int32_t>(stepper.Result().Settled.size());
    return view;
}

SearchView RunView(const SearchRun& run)
{
    SearchView view;
    if (HasDistances(run.Kind))
        view.Distances = &run;
    return view;
}

QString DistanceText(const SearchView& view, const ZNode& v)
{
    if (!view.Distances)
        return {};
    const std::optional<double> distance = view.Distances->DistanceOf(v);
    return distance ? QString::number(*distance, 'f', 1) : QString();
}
