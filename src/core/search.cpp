#include "search.h"

#include "check.h"

void ResetTags(const NodeList& nodes)
{
    for (ZNode* v : nodes)
        v->Tag = 0;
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
    for (ZNodeConnector* e : node->Links) {
        ZNode* other = e->OtherEnd(node);
        if (other && other->Tag == 0)
            other->Tag = num;
    }
}

std::vector<ZNode*> FindPath(ZNode* startNode, ZNode* endNode, const NodeList& nodes)
{
    bool startIn = false;
    bool endIn = false;
    for (ZNode* v : nodes) {
        v->Tag = 0;
        startIn |= v == startNode;
        endIn |= v == endNode;
    }
    if (!startIn || !endIn || startNode == endNode)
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
        for (ZNode* u : frontier) {
            for (ZNodeConnector* e : u->Links) {
                ZNode* w = e->OtherEnd(u);
                if (w && w->Tag == 0) {
                    w->Tag = level;
                    next.push_back(w);
                }
            }
        }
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
        for (ZNodeConnector* e : current->Links) {
            ZNode* w = e->OtherEnd(current);
            if (w && w->Tag == below && (!best || w->Order() < best->Order()))
                best = w;
        }
        if (!best || below < 1)
            return {};
        path.push_back(best);
        current = best;
    }
    return path;
}
