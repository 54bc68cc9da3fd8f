// The priority queue of Dijkstra's search and A*: items of equal key and
// equal distance so far are kept together in one bucket, first in first out,
// and only the buckets are ordered, in a binary heap by key, then distance.
// On grid graphs most items share their key with many others (on a maze of
// unit edges a whole level of the search has one key), so the heap holds a
// few buckets, and an item costs an append to the bucket of the item before
// or, when the bucket changes, a hash look-up; with all keys different it is
// a binary heap of single items.
//
// Items come out by key, then distance so far, then the order they went in.
// (FINISH first among equal keys is the search's own rule: it looks at
// LeastKey before it takes an item.)
//
// KeyHeap below has the same order and interface, as a four-way heap of
// items: better for A*, whose keys (with the straight distance to FINISH)
// seldom tie. On the 1000 x 1000 maze it holds at most 482 items.
#pragma once

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// Keys and distances are never negative, so their bits, read as unsigned
// integers, are in the same order as the numbers: the queues compare them
// as integers.
inline std::uint64_t KeyBits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
inline double KeyValue(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

class TieQueue {
public:
    struct Item {
        std::uint32_t Seq;
        std::uint32_t Record;
    };

    // Ahead below names the items that come out next.
    static constexpr bool KnowsNext = true;

    bool Empty() const { return Order.empty(); }
    double LeastKey() const { return Buckets[Order.front()].Key; }

    void Push(double key, double distance, Item item)
    {
        // Most items join the bucket of the item before (on the maze's unit
        // edges, every item of a level but its first): no look-up for them.
        if (Last != NoBucket && Buckets[Last].Key == key && Buckets[Last].Distance == distance)
            Buckets[Last].Items.push_back(item);
        else
            PushLookingUp(key, distance, item);
    }

    // Takes out the first item of the least bucket.
    Item Pop()
    {
        const std::uint32_t b = Order.front();
        Bucket& bucket = Buckets[b];
        const Item item = bucket.Items[bucket.Head++];
        if (bucket.Head == bucket.Items.size()) {
            std::pop_heap(Order.begin(), Order.end(), Later{&Buckets});
            Order.pop_back();
            Index.erase(std::make_pair(KeyBits(bucket.Key), KeyBits(bucket.Distance)));
            bucket.Items.clear();
            bucket.Head = 0;
            FreeBuckets.push_back(b);
            if (Last == b)
                Last = NoBucket;
        }
        return item;
    }

    // The item n places behind the next one in its bucket, or none: on a
    // grid the next items to come out, whose vertices the search asks the
    // memory for ahead.
    const Item* Ahead(std::size_t n) const
    {
        if (Order.empty())
            return nullptr;
        const Bucket& bucket = Buckets[Order.front()];
        return bucket.Head + n < bucket.Items.size() ? &bucket.Items[bucket.Head + n] : nullptr;
    }

    // Calls f for every item still in the queue.
    template <class F>
    void ForEach(F&& f) const
    {
        for (std::uint32_t b : Order)
            for (std::size_t i = Buckets[b].Head; i < Buckets[b].Items.size(); ++i)
                f(Buckets[b].Items[i]);
    }

private:
    [[gnu::noinline]] void PushLookingUp(double key, double distance, Item item)
    {
        const auto [at, made] = Index.try_emplace(std::make_pair(KeyBits(key), KeyBits(distance)), 0);
        if (made) {
            std::uint32_t b;
            if (FreeBuckets.empty()) {
                b = static_cast<std::uint32_t>(Buckets.size());
                Buckets.emplace_back();
            } else {
                b = FreeBuckets.back();
                FreeBuckets.pop_back();
            }
            Buckets[b].Key = key;
            Buckets[b].Distance = distance;
            at->second = b;
            Order.push_back(b);
            std::push_heap(Order.begin(), Order.end(), Later{&Buckets});
        }
        Last = at->second;
        Buckets[Last].Items.push_back(item);
    }

    struct Bucket {
        double Key = 0;
        double Distance = 0;
        std::vector<Item> Items;
        std::size_t Head = 0;
    };
    // std::push_heap keeps the greatest first: the greatest here is the least (key, distance).
    struct Later {
        const std::vector<Bucket>* All;
        bool operator()(std::uint32_t a, std::uint32_t b) const
        {
            const Bucket& x = (*All)[a];
            const Bucket& y = (*All)[b];
            return x.Key > y.Key || (x.Key == y.Key && x.Distance > y.Distance);
        }
    };
    static constexpr std::uint32_t NoBucket = UINT32_MAX;
    std::vector<Bucket> Buckets;
    std::uint32_t Last = NoBucket;
    std::vector<std::uint32_t> FreeBuckets;
    std::vector<std::uint32_t> Order;  // heap of the buckets in use
    absl::flat_hash_map<std::pair<std::uint64_t, std::uint64_t>, std::uint32_t> Index;
};

// An item of KeyHeap and FloorQueue with its key and distance as bits, and
// their order: key, then distance, then the order the items went in.
struct KeyedItem {
    std::uint64_t Key;
    std::uint64_t Distance;
    TieQueue::Item Of;

    KeyedItem() = default;
    KeyedItem(double key, double distance, TieQueue::Item of) : Key(KeyBits(key)), Distance(KeyBits(distance)), Of(of) {}
    // Equal keys are rare in A*: the distances and entries are seldom looked at.
    static bool Before(const KeyedItem& a, const KeyedItem& b)
    {
        if (__builtin_expect(a.Key == b.Key, 0))
            return a.Distance < b.Distance || (a.Distance == b.Distance && a.Of.Seq < b.Of.Seq);
        return a.Key < b.Key;
    }
};

class KeyHeap {
public:
    using Item = TieQueue::Item;
    static constexpr bool KnowsNext = false;

    bool Empty() const { return Heap.empty(); }
    double LeastKey() const { return KeyValue(Heap.front().Key); }
    double LeastDistance() const { return KeyValue(Heap.front().Distance); }
    void Push(double key, double distance, Item item)
    {
        const Entry e(key, distance, item);
        std::size_t i = Heap.size();
        Heap.push_back(e);
        while (i > 0) {
            const std::size_t parent = (i - 1) / Ways;
            if (!Before(e, Heap[parent]))
                break;
            Heap[i] = Heap[parent];
            i = parent;
        }
        Heap[i] = e;
    }
    Item Pop()
    {
        const Item top = Heap.front().Of;
        const Entry last = Heap.back();
        Heap.pop_back();
        const std::size_t n = Heap.size();
        if (n == 0)
            return top;
        // The last entry goes down from the top, each time into the place
        // of the least of up to four children.
        std::size_t i = 0;
        for (;;) {
            const std::size_t first = Ways * i + 1;
            std::size_t least;
            if (first + Ways <= n) {
                // Without branches: which child is less is a coin toss.
                const std::size_t a = first + Before(Heap[first + 1], Heap[first]);
                const std::size_t b = first + 2 + Before(Heap[first + 3], Heap[first + 2]);
                least = Before(Heap[b], Heap[a]) ? b : a;
            } else if (first < n) {
                least = first;
                for (std::size_t c = first + 1; c < n; ++c)
                    if (Before(Heap[c], Heap[least]))
                        least = c;
            } else {
                break;
            }
            if (!Before(Heap[least], last))
                break;
            Heap[i] = Heap[least];
            i = least;
        }
        Heap[i] = last;
        return top;
    }
    // The heap does not know which items come next.
    const Item* Ahead(std::size_t) const { return nullptr; }
    template <class F>
    void ForEach(F&& f) const
    {
        for (const Entry& e : Heap)
            f(e.Of);
    }

private:
    using Entry = KeyedItem;
    static bool Before(const Entry& a, const Entry& b) { return KeyedItem::Before(a, b); }
    // Four children to a parent: half the levels of a binary heap, whose
    // every level costs a mispredicted branch.
    static constexpr std::size_t Ways = 4;
    std::vector<Entry> Heap;
};
