// Cell -> vertices index of a graph: an open-addressing hash table whose
// slots hold the first vertex of each occupied cell; further vertices of the
// same cell hang behind it through ZNode::NextInCell, in vertex-list order.
// The key of a slot is read from its vertex, so a slot costs one pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ZNode;

class CellIndex {
public:
    // The first vertex (in vertex-list order) on the cell, or none.
    ZNode* First(std::int32_t col, std::int32_t row) const;
    // Adds a vertex under its current X and Y.
    void Insert(ZNode* node);
    // Removes a vertex that was inserted under its current X and Y.
    void Remove(ZNode* node);
    void Clear();
    std::size_t CellCount() const { return Used; }

private:
    std::size_t SlotOf(std::int32_t col, std::int32_t row) const;
    std::size_t Find(std::int32_t col, std::int32_t row) const;  // slot index, or npos
    void Grow();
    void EraseSlot(std::size_t slot);

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::vector<ZNode*> Slots;
    std::size_t Used = 0;
    unsigned Shift = 64;
};
