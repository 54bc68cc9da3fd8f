// How a search shown step by step is drawn over the picture: the frontier's
// discs highlighted, the discs of the reached vertices in the colour of their
// level, and the edges on every shortest path in light green under the path.
// The default view draws none of these: the picture after "Cari!".
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

class AlgorithmStepper;
class SearchStepper;
class ZNode;
struct SearchRun;
class ZNodeConnector;

struct SearchView {
    // The level whose vertices are highlighted; 0 for none.
    std::int32_t Frontier = 0;
    // More than 0: each reached vertex's disc takes its level's colour on a
    // scale from level 1 to this level.
    std::int32_t ColourScale = 0;
    // Drawn under the path when not none.
    const std::vector<ZNodeConnector*>* AllPathEdges = nullptr;
    // A search other than BFS being stepped: the discs of its frontier are
    // highlighted. This and Distances must outlive the view.
    const AlgorithmStepper* Stepping = nullptr;
    // A Dijkstra or A* search: each settled vertex's distance, rounded to
    // one decimal, is written in its cell under the label where the cell
    // has room for it.
    const SearchRun* Distances = nullptr;
};

namespace CanvasColor {
constexpr QRgb Frontier = 0xffff8000;      // orange
constexpr QRgb AllPathEdge = 0xff90ee90;   // light green
}  // namespace CanvasColor

// The colour of level (1 to levels) on the viridis scale, from dark violet
// at level 1 to yellow at the last level.
QRgb LevelColour(std::int32_t level, std::int32_t levels);

// The disc colour of the vertex in the view: white unless the view colours it.
QRgb DiscColour(const SearchView& view, const ZNode& node);

// What of the search is drawn beyond the picture after "Cari!".
struct SearchLook {
    bool Frontier = false;      // the newest level highlighted, while stepping
    bool AllPaths = false;      // the edges of every shortest path, once the path shows
    bool LevelColours = false;  // the discs in their levels' colours
};

// The view of the stepper's current step with that look.
SearchView StepView(const SearchStepper& stepper, const SearchLook& look);
// The same for any of the five searches. BFS is StepView's; for the others
// the frontier is their queue, stack or priority queue, and the colours
// follow the order in which the vertices were settled.
SearchView StepView(const AlgorithmStepper& stepper, const SearchLook& look);
// The view after a whole search (as "Cari!" leaves it): the distances of
// Dijkstra and A*, nothing more for the others.
SearchView RunView(const SearchRun& run);

// The distance written in v's cell, as "12.3", or empty when the view
// writes none for v.
QString DistanceText(const SearchView& view, const ZNode& v);
