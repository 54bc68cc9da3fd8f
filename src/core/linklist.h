// The edges of one vertex, in the order they were added, each with the
// vertex at its other end. Up to three are held in the vertex itself, more in
// a block of their own. Most vertices of a graph have at most three edges, so
// most need no memory beyond the vertex, and a search reads their neighbours
// where it reads the vertex, without visiting the edges.
//
// An entry is 8 bytes: where the edge and the neighbour lie, each as a
// distance from the list itself in 16-byte steps. That fits whenever both
// lie within 32 GiB of the list, which a graph's store guarantees (see
// objectpool.h). The list must therefore never move.
//
// Read like a std::vector of edge pointers (begin/end, size, operator[],
// front/back); changed only through push_back, InsertAt and erase, which name
// the neighbour too.
#pragma once

#include "check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

class ZNode;
class ZNodeConnector;

class LinkList {
    struct Link {
        std::int32_t Edge;
        std::int32_t Node;
    };

public:
    // Yields the edges, in order.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = ZNodeConnector*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ZNodeConnector*;

        const_iterator() = default;
        ZNodeConnector* operator*() const { return List->Edge(*At); }
        ZNodeConnector* operator[](difference_type i) const { return List->Edge(At[i]); }
        const_iterator& operator++() { ++At; return *this; }
        const_iterator operator++(int) { const_iterator was = *this; ++At; return was; }
        const_iterator& operator--() { --At; return *this; }
        const_iterator operator--(int) { const_iterator was = *this; --At; return was; }
        const_iterator& operator+=(difference_type n) { At += n; return *this; }
        const_iterator& operator-=(difference_type n) { At -= n; return *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) { return a.At - b.At; }
        friend bool operator==(const_iterator a, const_iterator b) { return a.At == b.At; }
        friend bool operator!=(const_iterator a, const_iterator b) { return a.At != b.At; }
        friend bool operator<(const_iterator a, const_iterator b) { return a.At < b.At; }
        friend bool operator>(const_iterator a, const_iterator b) { return a.At > b.At; }
        friend bool operator<=(const_iterator a, const_iterator b) { return a.At <= b.At; }
        friend bool operator>=(const_iterator a, const_iterator b) { return a.At >= b.At; }

    private:
        friend class LinkList;
        const_iterator(const LinkList* list, const Link* at) : List(list), At(at) {}
        const LinkList* List = nullptr;
        const Link* At = nullptr;
    };
    using iterator = const_iterator;
    using value_type = ZNodeConnector*;
    using size_type = std::size_t;

    LinkList() = default;
    ~LinkList()
    {
        if (Capacity > InlineCount)
            delete[] Heap;
    }
    LinkList(const LinkList&) = delete;
    LinkList& operator=(const LinkList&) = delete;

    const_iterator begin() const { return {this, data()}; }
    const_iterator end() const { return {this, data() + Size}; }
    std::size_t size() const { return Size; }
    std::size_t capacity() const { return Capacity; }
    bool empty() const { return Size == 0; }
    ZNodeConnector* operator[](std::size_t i) const { return Edge(data()[i]); }
    ZNodeConnector* front() const { return (*this)[0]; }
    ZNodeConnector* back() const { return (*this)[Size - 1]; }
    // The vertex at the other end of edge i.
    ZNode* Neighbour(std::size_t i) const { return Node(data()[i]); }
    // Where the entries lie, to ask the memory for them ahead.
    const void* Storage() const { return data(); }
    // While capacity() is at most InlineCount the entries lie in the list
    // itself. Place i of that room names a vertex whether or not an edge is
    // there now: one linked once, or, never used, the list's own vertex. For
    // asking the memory ahead without a loop that depends on size().
    static constexpr std::uint32_t InlineCount = 3;
    const void* InlineNeighbour(std::size_t i) const { return Node(Inline[i]); }

    // Room for count edges in all; may throw std::bad_alloc, changing nothing.
    void reserve(std::size_t count)
    {
        if (count <= Capacity)
            return;
        Link* block = new Link[count];
        std::copy(data(), data() + Size, block);
        if (Capacity > InlineCount)
            delete[] Heap;
        Heap = block;
        Capacity = static_cast<std::uint32_t>(count);
    }
    // Appends an edge and its other end; cannot throw while size() < capacity().
    void push_back(ZNodeConnector* edge, ZNode* neighbour)
    {
        if (Size == Capacity)
            reserve(2 * std::size_t{Capacity});
        data()[Size] = {Offset(edge), Offset(neighbour)};
        ++Size;
    }
    // Inserts an edge and its other end at index place (at most size());
    // cannot throw while size() < capacity().
    void InsertAt(std::size_t place, ZNodeConnector* edge, ZNode* neighbour)
    {
        if (Size == Capacity)
            reserve(2 * std::size_t{Capacity});
        Link* slot = data() + place;
        std::copy_backward(slot, data() + Size, data() + Size + 1);
        *slot = {Offset(edge), Offset(neighbour)};
        ++Size;
    }
    // Removes one edge, or [first, last), keeping the order of the rest; the
    // room stays.
    void erase(const_iterator at) { erase(at, at + 1); }
    void erase(const_iterator first, const_iterator last)
    {
        Link* from = data() + (first.At - data());
        std::copy(last.At, static_cast<const Link*>(data() + Size), from);
        Size -= static_cast<std::uint32_t>(last.At - first.At);
    }
    void clear() { Size = 0; }

    friend bool operator==(const LinkList& a, const std::vector<ZNodeConnector*>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const std::vector<ZNodeConnector*>& a, const LinkList& b) { return b == a; }

private:
    static constexpr std::ptrdiff_t Step = 16;

    Link* data() { return Capacity > InlineCount ? Heap : Inline; }
    const Link* data() const { return Capacity > InlineCount ? Heap : Inline; }

    // The distance from this list to an object, in steps. The caller's
    // store keeps every object close enough and 16-byte aligned.
    std::int32_t Offset(const void* object) const
    {
        const std::intptr_t distance =
            reinterpret_cast<std::intptr_t>(object) - reinterpret_cast<std::intptr_t>(this);
        LINTARA_ASSERT(distance % Step == 0);
        const std::intptr_t steps = distance / Step;
        LINTARA_ASSERT(steps >= INT32_MIN && steps <= INT32_MAX);
        return static_cast<std::int32_t>(steps);
    }
    std::uintptr_t At(std::int32_t offset) const
    {
        return reinterpret_cast<std::uintptr_t>(this) + static_cast<std::uintptr_t>(offset * Step);
    }
    ZNodeConnector* Edge(Link link) const { return reinterpret_cast<ZNodeConnector*>(At(link.Edge)); }
    ZNode* Node(Link link) const { return reinterpret_cast<ZNode*>(At(link.Node)); }

    union {
        Link Inline[InlineCount] = {};
        Link* Heap;
    };
    std::uint32_t Size = 0;
    std::uint32_t Capacity = InlineCount;
};
