// The plain level-scan search, step by step as the program's search is
// defined: each level found by scanning the whole vertex list, the path
// rebuilt from the end by taking, at each level, the first vertex of the list
// that shares an edge with the current one. Quadratic; the fast FindPath must
// give exactly the same tags and path.
#pragma once

#include "search.h"

#include <stdexcept>

inline std::vector<ZNode*> LevelScanFindPath(ZNode* startNode, ZNode* endNode, const NodeList& nodes)
{
    ResetTags(nodes);
    std::vector<ZNode*> path;
    startNode->Tag = 1;
    std::int32_t i = 1;
    const std::size_t count = nodes.size();
    while (endNode->Tag == 0) {
        const std::vector<ZNode*> level = NodesWithTag(i, nodes);
        ++i;
        for (ZNode* v : level)
            TagNeighbours(v, i);
        if (endNode->Tag != 0)
            break;
        if (static_cast<std::size_t>(i) == count)
            return {};
    }
    if (endNode->Tag != i)
        throw std::logic_error("endNode->Tag == i");
    path.push_back(endNode);
    --i;
    ZNode* current = endNode;
    while (current != startNode) {
        ZNode* predecessor = nullptr;
        for (ZNode* u : NodesWithTag(i, nodes))
            if (current->ConnectorTo(u)) {
                predecessor = u;
                break;
            }
        if (!predecessor)
            throw std::logic_error("no predecessor");
        path.push_back(predecessor);
        --i;
        current = predecessor;
    }
    return path;
}
