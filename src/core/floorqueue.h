// The priority queue of A*: items by key, then distance so far, then the
// order they went in, as TieQueue and KeyHeap give them (tiequeue.h), kept
// in a ring of buckets, each for keys within 1/512 of a cell of each other.
// The keys of A*'s waiting items lie within a few cells of each other and
// grow slowly as the search goes on, so a ring that reaches 16 cells past
// the least key holds them all, and a bucket seldom more than one. Taking the
// least item is then finding the next bucket that holds one, a word of bits
// at a time, and putting one in is seldom more than an append: no walk down
// a heap, and few branches the processor cannot foresee. On the 1000 x 1000
// maze A* takes 0.65 to 0.7 times the time it took with KeyHeap (1.7 to 1.9
// times BFS against 2.7; bench/algorithms_bench). Keys beyond the ring's
// reach wait in a KeyHeap until the ring comes near them; on graphs whose
// edges span hundreds of cells that is most keys, and the queue works as a
// KeyHeap with a step more.
//
// A bucket is kept in order as items come in, so rounding never reorders
// items: a key below the least bucket's (A* can give one when rounding makes
// a key a hair below the key taken before it) goes into the least bucket,
// whose order puts it first. Buckets are only a way to find the least item
// sooner, never an order of their own.
#pragma once

#include "tiequeue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

class FloorQueue {
public:
    using Item = TieQueue::Item;
    static constexpr bool KnowsNext = false;

    bool Empty() const { return InRing == 0 && Far.Empty(); }
    double LeastKey() const { return KeyValue(Least().Key); }

    void Push(double key, double distance, Item item)
    {
        const Entry e(key, distance, item);
        const std::uint64_t whole = Whole(key);
        if (Empty())
            Low = whole;
        if (whole >= Low + Ring) {
            Far.Push(key, distance, item);
            return;
        }
        Insert((whole < Low ? Low : whole) % Ring, e);
    }

    Item Pop()
    {
        const std::uint64_t at = Low % Ring;
        Bucket& bucket = Buckets[at];
        const Item item = bucket.Items[bucket.Head++].Of;
        --InRing;
        if (bucket.Head == bucket.Size) {
            bucket.Size = 0;
            bucket.Head = 0;
            Filled[at / 64] &= ~(std::uint64_t{1} << (at % 64));
            FindLeast();
        }
        return item;
    }

    // Most buckets hold an item or two: the queue does not say which items
    // come out after the next one.
    const Item* Ahead(std::size_t) const { return nullptr; }

    template <class F>
    void ForEach(F&& f) const
    {
        for (std::size_t b = 0; b < Ring; ++b) {
            const Bucket& bucket = Buckets[b];
            for (std::size_t i = bucket.Head; i < bucket.Size; ++i)
                f(bucket.Items[i].Of);
        }
        Far.ForEach(f);
    }

private:
    using Entry = KeyedItem;
    // Items [Head, Size) in order. A bucket keeps its room when it runs
    // empty; the ring's buckets are used again and again as it goes round.
    struct Bucket {
        std::unique_ptr<Entry[]> Items;
        std::uint32_t Head = 0;
        std::uint32_t Size = 0;
        std::uint32_t Room = 0;
    };

    static bool Before(const Entry& a, const Entry& b) { return KeyedItem::Before(a, b); }

    void Insert(std::uint64_t at, const Entry& e)
    {
        Filled[at / 64] |= std::uint64_t{1} << (at % 64);
        Bucket& bucket = Buckets[at];
        if (bucket.Size == bucket.Room)
            Grow(bucket);
        Entry* items = bucket.Items.get();
        std::uint32_t i = bucket.Size++;
        while (i > bucket.Head && Before(e, items[i - 1])) {
            items[i] = items[i - 1];
            --i;
        }
        items[i] = e;
        ++InRing;
    }

    [[gnu::noinline]] static void Grow(Bucket& bucket)
    {
        const std::uint32_t room = bucket.Room ? 2 * bucket.Room : 4;
        std::unique_ptr<Entry[]> items(new Entry[room]);
        std::copy(bucket.Items.get() + bucket.Head, bucket.Items.get() + bucket.Size, items.get());
        bucket.Size -= bucket.Head;
        bucket.Head = 0;
        bucket.Room = room;
        bucket.Items = std::move(items);
    }

    const Entry& Least() const
    {
        const Bucket& bucket = Buckets[Low % Ring];
        return bucket.Items[bucket.Head];
    }

    // After the least bucket ran empty: moves Low on to the next bucket that
    // holds items, and brings in from Far what the ring now reaches.
    void FindLeast()
    {
        if (InRing == 0) {
            if (Far.Empty())
                return;
            Low = Whole(Far.LeastKey());
        } else {
            Low += Distance(Low % Ring);
        }
        // Far's least keys may now be within reach, and one of them may be
        // less than every key of the ring's: only whole parts below the least
        // bucket's are out of the question.
        while (!Far.Empty() && Whole(Far.LeastKey()) < Low + Ring) {
            const double key = Far.LeastKey();
            const double distance = Far.LeastDistance();
            const Item item = Far.Pop();
            Insert(Whole(key) % Ring, Entry(key, distance, item));
        }
    }

    // How many buckets on from bucket `from` (round the ring) the next one
    // that holds items is; there is one.
    std::uint64_t Distance(std::uint64_t from) const
    {
        std::uint64_t word = from / 64;
        std::uint64_t bits = Filled[word] >> (from % 64);
        if (bits)
            return static_cast<std::uint64_t>(__builtin_ctzll(bits));
        std::uint64_t passed = 64 - from % 64;
        for (;;) {
            word = (word + 1) % Words;
            if (Filled[word])
                return passed + static_cast<std::uint64_t>(__builtin_ctzll(Filled[word]));
            passed += 64;
        }
    }

    // The whole part of a key, or a number past any ring for keys too big
    // to have one in 63 bits (they wait in Far).
    static std::uint64_t Whole(double key)
    {
        return key < 4.0e18 / Scale ? static_cast<std::uint64_t>(key * Scale) : std::uint64_t{1} << 63;
    }

    // Buckets per cell of key, and in the ring: 16 cells. (256 per cell, or
    // 8 cells, took A* 5 to 10% longer on the maze; 1024 per cell longer
    // again, its ring no longer in the cache.)
    static constexpr double Scale = 512;
    static constexpr std::uint64_t Ring = 8192;
    static constexpr std::uint64_t Words = Ring / 64;
    std::unique_ptr<Bucket[]> Buckets{new Bucket[Ring]};  // too big for the stack
    std::array<std::uint64_t, Words> Filled{};  // a bit for each bucket that holds items
    std::size_t InRing = 0;
    std::uint64_t Low = 0;  // whole part of the least bucket
    KeyHeap Far;
};
