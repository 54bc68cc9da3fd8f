// "Bandingkan": the five searches run one after another on the same graph,
// each timed, for the table that shows them side by side.
#pragma once

#include "algorithms.h"
#include "graph.h"

#include <cstddef>
#include <vector>

// What one search found.
struct SearchSummary {
    Algorithm Kind = Algorithm::Bfs;
    bool Found = false;         // a path from START to FINISH
    double Length = 0;          // the path's length in cells
    std::size_t Edges = 0;      // edges on the path
    std::size_t Settled = 0;    // vertices settled (breadth-first: reached)
    double Milliseconds = 0;    // the search's own time, without this bookkeeping
};

// Runs every search (AllAlgorithms, in that order) between the graph's
// START and FINISH, which must be set and differ, and puts every vertex's
// Tag back as it was.
std::vector<SearchSummary> CompareAllSearches(ZGraph& graph);
