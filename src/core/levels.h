// The levels of one breadth-first search, kept so that the search can be
// shown a level at a time: step k shows every vertex of level k + 1 or less
// with its level, and the newest of those levels is the frontier.
#pragma once

#include "node.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The vertices of one level, in the order the search reached them.
class LevelSpan {
public:
    LevelSpan(ZNode* const* first, ZNode* const* last) : First(first), Last(last) {}
    ZNode* const* begin() const { return First; }
    ZNode* const* end() const { return Last; }
    std::size_t size() const { return static_cast<std::size_t>(Last - First); }
    bool empty() const { return First == Last; }
    ZNode* operator[](std::size_t i) const { return First[i]; }

private:
    ZNode* const* First;
    ZNode* const* Last;
};

class SearchLevels {
public:
    // No search: no levels.
    SearchLevels() = default;
    // Runs the editor's search (FindPath, with its contract) and keeps what
    // it found: the Tags are left as FindPath leaves them, which is the last
    // step. Costs one search and one more walk over the vertices it reached.
    SearchLevels(ZNode* startNode, ZNode* endNode, const NodeList& nodes);

    // How many levels the search reached: the level of the end vertex, or
    // the last level reached when there is no path; 0 when it did not run.
    std::int32_t Count() const { return Starts.empty() ? 0 : static_cast<std::int32_t>(Starts.size() - 1); }
    // The step at which the search stops; -1 without levels.
    std::int32_t LastStep() const { return Count() - 1; }
    // The vertices of level (1 to Count()), in the order they were reached.
    LevelSpan Level(std::int32_t level) const;
    // Every vertex reached up to step (level step + 1 and below), in order.
    LevelSpan ReachedBy(std::int32_t step) const;
    // The vertices whose Tag differs between step a and step b (both 0 to
    // LastStep()), in reach order.
    LevelSpan ChangedBetween(std::int32_t a, std::int32_t b) const;
    // FindPath's result: end vertex first, or empty when there is no path.
    const std::vector<ZNode*>& Path() const { return FoundPath; }
    // The edges that lie on some shortest path from the start to the end
    // vertex, end first level by level; empty when there is no path.
    const std::vector<ZNodeConnector*>& AllPathEdges() const { return OnShortestPaths; }

    // Moves the Tags from what step `from` shows to what step `to` shows
    // (0 to LastStep()), touching only the vertices whose Tag changes.
    void ShowStep(std::int32_t from, std::int32_t to) const;

private:
    void OrderLevels(ZNode* startNode);
    void FindAllPathEdges(ZNode* endNode);

    std::vector<ZNode*> Reached;      // every vertex reached, level by level, in reach order
    std::vector<std::size_t> Starts;  // level k is Reached[Starts[k - 1]] up to Reached[Starts[k]]
    std::vector<ZNode*> FoundPath;
    std::vector<ZNodeConnector*> OnShortestPaths;
};
