// A search shown a level at a time on a graph: the graph's Tags and Path are
// always those of the current step. Step k shows every vertex of level
// k + 1 or less with its level; the path appears at the last step, which
// shows exactly what the whole search leaves.
#pragma once

#include "graph.h"
#include "levels.h"

#include <cstdint>

class SearchStepper {
public:
    // Runs one search between the graph's START and FINISH (both set and
    // different) and shows step 0: START alone on level 1.
    explicit SearchStepper(ZGraph& graph);

    const SearchLevels& Levels() const { return Found; }
    std::int32_t Step() const { return Current; }
    std::int32_t LastStep() const { return Found.LastStep(); }
    bool AtEnd() const { return Current == LastStep(); }
    // The level of the newest vertices shown.
    std::int32_t FrontierLevel() const { return Current + 1; }

    // Shows the step (clamped to 0 .. LastStep()); costs what it changes.
    void GoTo(std::int32_t step);
    // One step on or back; false when there is none.
    bool Forward();
    bool Back();

private:
    ZGraph& Graph;
    SearchLevels Found;
    std::int32_t Current = 0;
};
