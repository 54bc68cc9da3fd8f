/*
 * Times each search on the same graph and undoes the marks that they leave on the vertices.
 */
#include "searchcomparison.h"

#include "check.h"

#include <chrono>
#include <cstdint>

std::vector<SearchSummary> CompareAllSearches(ZGraph& graph)
{
    LINTARA_ASSERT(graph.StartNode && graph.EndNode && graph.StartNode != graph.EndNode);
    std::vector<std::int32_t> tags;
    tags.reserve(graph.Nodes.size());
    for (const ZNode* v : graph.Nodes)
        tags.push_back(v->Tag);

    std::vector<SearchSummary> rows;
    for (Algorithm a : AllAlgorithms) {
        // Only the search runs between the two clock readings; the summary is filled afterwards.
        const auto start = std::chrono::steady_clock::now();
        const SearchRun run = RunSearch(a, graph.StartNode, graph.EndNode, graph.Nodes);
        const auto end = std::chrono::steady_clock::now();
        SearchSummary row;
        row.Kind = a;
        row.Found = !run.Path.empty();
        row.Length = run.Length;
        row.Edges = run.PathEdges();
        row.Settled = run.Settled.size();
        row.Milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
        rows.push_back(row);
    }

    // The tags go back by position, which needs graph.Nodes in the order it had when they were
    // saved.
    auto tag = tags.begin();
    for (ZNode* v : graph.Nodes)
        v->Tag = *tag++;
    return rows;
}
