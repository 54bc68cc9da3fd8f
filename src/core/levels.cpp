#include "levels.h"

#include "check.h"
#include "search.h"

#include <algorithm>
#include <cstdlib>

// While the levels are collected, a vertex already taken is marked by the
// negated level in its Tag; the marks are undone at the end, so that the
// Tags are exactly what FindPath left.

SearchLevels::SearchLevels(ZNode* startNode, ZNode* endNode, const NodeList& nodes)
    : FoundPath(FindPath(startNode, endNode, nodes))
{
    // FindPath did not run (same or missing vertices) when the start vertex
    // has no level 1.
    if (!startNode || startNode == endNode || startNode->Tag != 1)
        return;
    OrderLevels(startNode);
    if (!FoundPath.empty())
        FindAllPathEdges(endNode);
}

void SearchLevels::OrderLevels(ZNode* startNode)
{
    // The search again, led by the levels in the Tags: the vertices of level
    // k + 1 are the neighbours of level k that have that level, taken in the
    // order of level k and of each vertex's Links, as the search found them.
    Reached.push_back(startNode);
    startNode->Tag = -1;
    Starts = {0, 1};
    for (std::int32_t level = 1;; ++level) {
        const std::int32_t next = level + 1;
        for (std::size_t i = Starts[level - 1]; i < Starts[level]; ++i) {
            const LinkList& links = Reached[i]->Links;
            for (std::size_t j = 0; j < links.size(); ++j) {
                ZNode* w = links.Neighbour(j);
                if (w->Tag == next) {
                    w->Tag = -next;
                    Reached.push_back(w);
                }
            }
        }
        if (Reached.size() == Starts[level])
            break;
        Starts.push_back(Reached.size());
    }
    for (ZNode* v : Reached)
        v->Tag = -v->Tag;
}

void SearchLevels::FindAllPathEdges(ZNode* endNode)
{
    // An edge u-v lies on a shortest path exactly when level(u) + 1 +
    // dist(v, end) = level(end). Then v lies on a shortest path itself and
    // has level(u) + 1, so the edges are found by walking down the levels
    // from the end vertex, each time from the vertices of the level below
    // that lie on a shortest path (marked by a negated Tag): no second search
    // for the distances is needed.
    const std::int32_t top = endNode->Tag;
    LINTARA_ASSERT(top == Count());
    endNode->Tag = -top;
    for (std::int32_t level = top; level > 1; --level) {
        const std::int32_t below = level - 1;
        for (ZNode* v : Level(level)) {
            if (v->Tag != -level)
                continue;
            const LinkList& links = v->Links;
            for (std::size_t j = 0; j < links.size(); ++j) {
                ZNode* u = links.Neighbour(j);
                if (u->Tag == below || u->Tag == -below) {
                    u->Tag = -below;
                    OnShortestPaths.push_back(links[j]);
                }
            }
        }
    }
    for (ZNode* v : Reached)
        v->Tag = std::abs(v->Tag);
}

LevelSpan SearchLevels::Level(std::int32_t level) const
{
    LINTARA_ASSERT(level >= 1 && level <= Count());
    return LevelSpan(Reached.data() + Starts[level - 1], Reached.data() + Starts[level]);
}

LevelSpan SearchLevels::ReachedBy(std::int32_t step) const
{
    LINTARA_ASSERT(step >= 0 && step <= LastStep());
    return LevelSpan(Reached.data(), Reached.data() + Starts[step + 1]);
}

LevelSpan SearchLevels::ChangedBetween(std::int32_t a, std::int32_t b) const
{
    LINTARA_ASSERT(a >= 0 && a <= LastStep() && b >= 0 && b <= LastStep());
    return LevelSpan(Reached.data() + Starts[std::min(a, b) + 1], Reached.data() + Starts[std::max(a, b) + 1]);
}

void SearchLevels::ShowStep(std::int32_t from, std::int32_t to) const
{
    LINTARA_ASSERT(from >= 0 && from <= LastStep() && to >= 0 && to <= LastStep());
    for (std::int32_t level = from + 2; level <= to + 1; ++level)
        for (ZNode* v : Level(level))
            v->Tag = level;
    for (std::int32_t level = to + 2; level <= from + 1; ++level)
        for (ZNode* v : Level(level))
            v->Tag = 0;
}
