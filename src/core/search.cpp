#include "search.h"

#include "check.h"

#include <cstddef>

namespace {

// Asks the memory for the line that holds place, without waiting for it.
inline void Prefetch(const void* place)
{
    __builtin_prefetch(place);
}

// One step of the forward phase: every neighbour of the frontier whose Tag is
// 0 gets level and joins next, in frontier order and Links order.
//
// In a big graph the frontier's vertices and their neighbours lie all over
// memory, and reading them one after another would leave the processor
// waiting for each. So each vertex is fetched in two stages, a few vertices
// apart: the vertex (one cache line, its first three links with their
// neighbours included), then its neighbours. By the time a vertex is
// expanded all of it is in the cache, and meanwhile the memory works on the
// vertices behind it. The edges themselves are never read.
void ExpandLevel(const std::vector<ZNode*>& frontier, std::int32_t level, std::vector<ZNode*>& next)
{
    constexpr std::ptrdiff_t Step = 12;
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(frontier.size());
    for (std::ptrdiff_t k = -2 * Step; k < n; ++k) {
        if (const std::ptrdiff_t i = k + 2 * Step; i < n)
            Prefetch(frontier[i]);
        if (const std::ptrdiff_t i = k + Step; i >= 0 && i < n) {
            // More than three links are in a block of their own, which is
            // fetched here and read when the vertex is expanded.
            const LinkList& links = frontier[i]->Links;
            if (links.size() > 3)
                Prefetch(links.Storage());
            else
                for (std::size_t j = 0; j < links.size(); ++j)
                    Prefetch(links.Neighbour(j));
        }
        if (k < 0)
            continue;
        const LinkList& links = frontier[k]->Links;
        for (std::size_t j = 0; j < links.size(); ++j) {
            ZNode* w = links.Neighbour(j);
            if (w->Tag == 0) {
                w->Tag = level;
                next.push_back(w);
            }
        }
    }
}

// Used in loops over the whole vertex list. The list is a chain of
// pointers, each read only when the one before has arrived; but the vertices
// made after v mostly lie a little further on in the same block of the vertex
// pool, so this asks for that memory ahead of the chain (asking never faults,
// whatever lies there). On the 1000 x 1000 maze it takes about a tenth off
// FindPath.
inline void PrefetchFollowing(const ZNode* v)
{
    constexpr std::uintptr_t Ahead = 16 * sizeof(ZNode);
    Prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(v) + Ahead));
}

}  // namespace

void ResetTags(const NodeList& nodes)
{
    for (ZNode* v : nodes) {
        PrefetchFollowing(v);
        v->Tag = 0;
    }
}

bool ClearForSearch(ZNode* startNode, ZNode* endNode, const NodeList& nodes)
{
    bool startIn = false;
    bool endIn = false;
    for (ZNode* v : nodes) {
        PrefetchFollowing(v);
        v->Tag = 0;
        startIn |= v == startNode;
        endIn |= v == endNode;
    }
    return startIn && endIn && startNode != endNode;
}

std::vector<ZNode*> NodesWithTag(std::int32_t num, const NodeList& nodes)
{
    std::vector<ZNode*> found;
    for (ZNode* v : nodes)
        if (v->Tag == num)
            found.push_back(v);
    return found;
}

void TagNeighbours(ZNode* node, std::int32_t num)
{
    LINTARA_ASSERT(num);
    const LinkList& links = node->Links;
    for (std::size_t j = 0; j < links.size(); ++j) {
        ZNode* other = links.Neighbour(j);
        if (other->Tag == 0)
            other->Tag = num;
    }
}

std::vector<ZNode*> FindPath(ZNode* startNode, ZNode* endNode, const NodeList& nodes)
{
    if (!ClearForSearch(startNode, endNode, nodes))
        return {};

    // Forward: expand one whole level at a time. Every vertex found while
    // expanding level i gets level i + 1, whatever order it is found in.
    const std::size_t count = nodes.size();
    std::vector<ZNode*> frontier{startNode};
    std::vector<ZNode*> next;
    startNode->Tag = 1;
    std::int32_t level = 1;
    while (endNode->Tag == 0) {
        ++level;
        next.clear();
        ExpandLevel(frontier, level, next);
        if (endNode->Tag != 0)
            break;
        if (next.empty() || static_cast<std::size_t>(level) >= count)
            return {};
        frontier.swap(next);
    }
    LINTARA_ASSERT(endNode->Tag == level);

    // Backward: from the end, step to the neighbour one level lower that
    // comes first in the vertex list.
    std::vector<ZNode*> path;
    path.reserve(static_cast<std::size_t>(level));
    path.push_back(endNode);
    ZNode* current = endNode;
    while (current != startNode) {
        const std::int32_t below = current->Tag - 1;
        ZNode* best = nullptr;
        const LinkList& links = current->Links;
        for (std::size_t j = 0; j < links.size(); ++j) {
            ZNode* w = links.Neighbour(j);
            if (w->Tag == below && (!best || w->Order() < best->Order()))
                best = w;
        }
        if (!best || below < 1)
            return {};
        path.push_back(best);
        current = best;
    }
    return path;
}
