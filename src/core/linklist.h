// The edges of one vertex, in the order they were added: up to three are
// held in the vertex itself, more in a block of their own. Most vertices of
// a graph have at most three edges, so most need no memory beyond the
// vertex, and a search reads them where it reads the vertex. Used like a
// std::vector of edge pointers (begin/end, size, data, push_back, insert,
// erase).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class ZNodeConnector;

class LinkList {
public:
    using value_type = ZNodeConnector*;
    using iterator = ZNodeConnector**;
    using const_iterator = ZNodeConnector* const*;
    using size_type = std::size_t;

    LinkList() = default;
    ~LinkList()
    {
        if (Capacity > InlineCount)
            delete[] Heap;
    }
    LinkList(const LinkList&) = delete;
    LinkList& operator=(const LinkList&) = delete;

    ZNodeConnector** data() { return Capacity > InlineCount ? Heap : Inline; }
    ZNodeConnector* const* data() const { return Capacity > InlineCount ? Heap : Inline; }
    iterator begin() { return data(); }
    iterator end() { return data() + Size; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + Size; }
    std::size_t size() const { return Size; }
    std::size_t capacity() const { return Capacity; }
    bool empty() const { return Size == 0; }
    ZNodeConnector* operator[](std::size_t i) const { return data()[i]; }
    ZNodeConnector* front() const { return data()[0]; }
    ZNodeConnector* back() const { return data()[Size - 1]; }

    // Room for count edges in all; may throw std::bad_alloc, changing nothing.
    void reserve(std::size_t count)
    {
        if (count <= Capacity)
            return;
        ZNodeConnector** block = new ZNodeConnector*[count];
        std::copy(begin(), end(), block);
        if (Capacity > InlineCount)
            delete[] Heap;
        Heap = block;
        Capacity = static_cast<std::uint32_t>(count);
    }
    // Appends an edge; the caller made room first (reserve).
    void push_back(ZNodeConnector* e)
    {
        if (Size == Capacity)
            reserve(2 * std::size_t{Capacity});
        data()[Size++] = e;
    }
    // Inserts an edge before at; cannot throw while size() < capacity().
    iterator insert(iterator at, ZNodeConnector* e)
    {
        const std::ptrdiff_t place = at - begin();
        if (Size == Capacity)
            reserve(2 * std::size_t{Capacity});
        iterator slot = begin() + place;
        std::copy_backward(slot, end(), end() + 1);
        *slot = e;
        ++Size;
        return slot;
    }
    // Removes one edge, or [first, last), keeping the order of the rest; the
    // room stays.
    iterator erase(iterator at) { return erase(at, at + 1); }
    void clear() { Size = 0; }
    iterator erase(iterator first, iterator last)
    {
        std::copy(last, end(), first);
        Size -= static_cast<std::uint32_t>(last - first);
        return first;
    }

    friend bool operator==(const LinkList& a, const std::vector<ZNodeConnector*>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const std::vector<ZNodeConnector*>& a, const LinkList& b) { return b == a; }

private:
    static constexpr std::uint32_t InlineCount = 3;
    union {
        ZNodeConnector* Inline[InlineCount] = {};
        ZNodeConnector** Heap;
    };
    std::uint32_t Size = 0;
    std::uint32_t Capacity = InlineCount;
};
