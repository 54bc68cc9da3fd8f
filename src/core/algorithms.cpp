/*
 * Names the searches, runs one on request and gathers its outcome in a SearchRun. RunSearch hands
 * the work to FindPath for Bfs and otherwise clears the graph first, then calls the matching
 * search, which fills the run.
 */
#include "algorithms.h"

#include "search.h"
#include "searchtrace.h"

#include <cmath>

const char* AlgorithmName(Algorithm a)
{
    switch (a) {
    case Algorithm::Bfs:
        return "bfs";
    case Algorithm::Dfs:
        return "dfs";
    case Algorithm::Dijkstra:
        return "dijkstra";
    case Algorithm::AStar:
        return "astar";
    case Algorithm::Bidirectional:
        return "bidirectional";
    }
    // Reached only by a value outside the enumerators.
    return "bfs";
}

std::optional<Algorithm> AlgorithmNamed(std::string_view name)
{
    for (Algorithm a : AllAlgorithms)
        if (name == AlgorithmName(a))
            return a;
    return std::nullopt;
}

int PseudocodeLines(Algorithm a)
{
    switch (a) {
    case Algorithm::Bfs:
        return 9;
    case Algorithm::Dfs:
    case Algorithm::Bidirectional:
        return 11;
    case Algorithm::Dijkstra:
    case Algorithm::AStar:
        return 12;
    }
    return 0;
}

double PathLength(const std::vector<ZNode*>& path)
{
    double length = 0;
    // Starts at the second vertex, so an empty path or a single vertex gives 0.
    for (std::size_t i = 1; i < path.size(); ++i)
        length += EdgeLength(*path[i - 1], *path[i]);
    return length;
}

std::optional<double> SearchRun::DistanceOf(const ZNode& v) const
{
    if (!HasDistances(Kind) || v.Tag <= 0)
        return std::nullopt;
    // Tags count from 1, so Tag 3 means Settled[2]. Comparing the pointer rejects a vertex whose
    // Tag does not belong to this run.
    const auto place = static_cast<std::size_t>(v.Tag) - 1;
    if (place >= Distance.size() || Settled[place] != &v)
        return std::nullopt;
    return Distance[place];
}

SearchRun RunSearch(Algorithm a, ZNode* startNode, ZNode* endNode, const NodeList& nodes)
{
    SearchRun run;
    run.Kind = a;
    if (a == Algorithm::Bfs) {
        run.Path = FindPath(startNode, endNode, nodes);
        // Bfs Tags are levels, which several vertices can share, so they do not index Settled.
        for (ZNode* v : nodes)
            if (v->Tag != 0)
                run.Settled.push_back(v);
    } else {
        // On refusal the run goes back with only Kind set.
        if (!ClearForSearch(startNode, endNode, nodes))
            return run;
        NoTrace none;
        if (a == Algorithm::Dfs)
            DepthFirstSearch(startNode, endNode, run, none);
        else if (a == Algorithm::Bidirectional)
            TwoWaySearch(startNode, endNode, run, none);
        else
            WeightedSearch(a == Algorithm::AStar, startNode, endNode, nodes.size(), run, none);
    }
    run.Length = PathLength(run.Path);
    return run;
}
