// Where a graph keeps its vertices and edges: one stretch of address space,
// reserved when the graph is made and backed by memory only as objects are
// made, and a pool of each kind of object carved from its part of it.
//
// Keeping every object of a graph within one reservation of under 32 GiB is
// what lets a vertex name its edges and neighbours by 32-bit distances
// (linklist.h). The reservation costs address space only: the memory behind
// it is asked for as the pools grow and given back when they are emptied.
#pragma once

#include <cstddef>

// A reserved stretch of address space, without memory behind it.
class AddressRange {
public:
    // As much as the system grants of bytes, halving the request down to
    // least (a limit on address space may stand in the way); throws
    // std::bad_alloc when even least is refused. Both are whole pages.
    AddressRange(std::size_t bytes, std::size_t least);
    ~AddressRange();
    AddressRange(const AddressRange&) = delete;
    AddressRange& operator=(const AddressRange&) = delete;

    char* Start() const { return Begin; }
    std::size_t Bytes() const { return Length; }

private:
    char* Begin;
    std::size_t Length;
};

// Storage for the objects of one size, carved in order from a part of an
// AddressRange, so that objects made one after another lie side by side,
// with a free list that hands out the places of deleted objects again. Costs
// no bookkeeping bytes per object.
class ObjectPool {
public:
    // For objects of that size and alignment (a power of two) in
    // [start, start + bytes), a part of a reservation that outlives the pool.
    ObjectPool(char* start, std::size_t bytes, std::size_t objectSize, std::size_t objectAlign);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Throws std::bad_alloc when the part is full or memory runs out.
    void* Allocate();
    void Free(void* place);
    // Gives all memory back; the objects must be destroyed already.
    void Release();
    // The place of an object of the pool, counted from the start: objects
    // carved one after another have consecutive places.
    std::size_t PlaceOf(const void* object) const
    {
        return static_cast<std::size_t>(static_cast<const char*>(object) - Start) / Size;
    }

private:
    void Back();
    void Populate();

    char* const Start;
    char* const Limit;
    std::size_t Size;               // of a place: the object's size rounded up to its alignment
    char* Carve;                    // next place never handed out
    char* Backed;                   // end of the part with memory behind it
    char* Populated;                // end of the part whose pages are in place
    void* FreeList = nullptr;       // each free place holds the next
};
