// Breadth-first shortest path, level by level. The levels are left in the
// vertices' Tag: 0 where the search did not come, k for a vertex k - 1 edges
// from the start.
#pragma once

#include "node.h"

#include <cstdint>
#include <vector>

// The shortest path from endNode back to startNode (end first, start last),
// or an empty list when there is none. Rewrites the Tag of every vertex of
// nodes. Among equally short paths it takes, at each step back, the
// predecessor that comes first in nodes. O(V + E).
// startNode and endNode must be two different vertices of nodes; otherwise,
// or when the edges' Links are broken, the result is empty.
std::vector<ZNode*> FindPath(ZNode* startNode, ZNode* endNode, const NodeList& nodes);

// Sets the Tag of every vertex to 0.
void ResetTags(const NodeList& nodes);
// The same; false unless startNode and endNode are two different vertices
// of nodes. Every search begins with it.
bool ClearForSearch(ZNode* startNode, ZNode* endNode, const NodeList& nodes);
// The vertices whose Tag is num, in list order.
std::vector<ZNode*> NodesWithTag(std::int32_t num, const NodeList& nodes);
// Gives num (never 0) as Tag to every neighbour of node whose Tag is 0.
void TagNeighbours(ZNode* node, std::int32_t num);
