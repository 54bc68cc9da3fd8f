// Dijkstra's search and A*, on the cell distances of the edges.
//
// While the search runs, a vertex's Tag says where it stands: 0 not met yet,
// -(i + 1) waiting in the queue with record i, k settled k-th. So a settled
// vertex has its final Tag at once, and at the end only the vertices still
// waiting need their Tag cleared. The priority queue (tiequeue.h: buckets
// of equal keys for Dijkstra; floorqueue.h for A*) keeps an item for every
// time a vertex's distance went down; the items a later one
// replaced are skipped when they come out. Items come out by key; among
// equal keys FINISH first, then the smaller distance so far, then the item
// that went in first (FrontierBefore in searchtrace.h, which the stepper's
// frontier lists by). Taking FINISH first is what lets A* stop no later than
// Dijkstra: a vertex on FINISH's cell can tie with FINISH in both.
#include "check.h"
#include "floorqueue.h"
#include "hugepages.h"
#include "searchtrace.h"
#include "tiequeue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct Record {
    ZNode* Node;
    double Distance;
    std::uint32_t Seq;         // the queue item that holds the vertex now
    std::uint32_t Entry;       // the same item in the trace; when free, the next free record
};

// No queue item has this number.
constexpr std::uint32_t NoItem = UINT32_MAX;

}  // namespace

// Asks the memory for the neighbours of v (v itself is in the cache): the
// line of each, or the block of v's links when they do not fit in v. All
// three places in v are asked for, whether they hold a link or not (an
// empty place names v itself, a stale one a vertex once linked): a loop
// that stops after v's degree mispredicts its end about once a vertex.
[[gnu::always_inline]] inline void PrefetchNeighbours(const ZNode* v)
{
    const LinkList& links = v->Links;
    if (links.capacity() > LinkList::InlineCount) {
        __builtin_prefetch(links.Storage());
    } else {
        static_assert(LinkList::InlineCount == 3);
        __builtin_prefetch(links.InlineNeighbour(0));
        __builtin_prefetch(links.InlineNeighbour(1));
        __builtin_prefetch(links.InlineNeighbour(2));
    }
}

// Asks the memory for the vertices that come out of the queue soon, in two
// stages as FindPath does (search.cpp): the vertex a few items ahead, and
// the neighbours of the one half as far ahead, whose line has arrived by
// then. On a big graph the vertices lie all over memory, and without this
// the search waits for each of them: on the 1000 x 1000 maze it takes
// Dijkstra's search from 100 to 62 ms.
//
// Always inlined: as a function of its own GCC 12 finds it pure (it only
// reads memory and asks for more) and drops the call, prefetches and all.
template <class Queue>
[[gnu::always_inline]] inline void PrefetchAhead(const Queue& queue, const std::vector<Record>& records)
{
    constexpr std::size_t Step = 8;
    if (const TieQueue::Item* far = queue.Ahead(2 * Step))
        __builtin_prefetch(records[far->Record].Node);
    if (const TieQueue::Item* near = queue.Ahead(Step))
        PrefetchNeighbours(records[near->Record].Node);
}

// The length of the edge between a and b: EdgeLength, to the last bit, but
// without the square root between neighbouring cells (1 or the square root
// of 2, exactly as std::sqrt gives them), which on a grid are most edges.
const double NearLengths[3] = {0.0, 1.0, std::sqrt(2.0)};
inline double StepLength(const ZNode& a, const ZNode& b)
{
    const std::int64_t dx = std::int64_t{a.X} - b.X;
    const std::int64_t dy = std::int64_t{a.Y} - b.Y;
    if (static_cast<std::uint64_t>(dx + 1) <= 2 && static_cast<std::uint64_t>(dy + 1) <= 2)
        return NearLengths[dx * dx + dy * dy];
    return EdgeLength(a, b);
}

// The path back from FINISH. A vertex's distance is exactly its
// predecessor's distance plus the edge between them, added as the search
// added it; of the settled neighbours for which that holds, the predecessor
// is the one settled first, as the search kept the first of equally short
// ways. So the predecessors need not be kept while the search runs.
void FollowPredecessors(ZNode* startNode, ZNode* endNode, SearchRun& run)
{
    ZNode* v = endNode;
    run.Path.push_back(v);
    while (v != startNode) {
        const double distance = run.Distance[static_cast<std::size_t>(v->Tag - 1)];
        ZNode* best = nullptr;
        const LinkList& links = v->Links;
        for (std::size_t j = 0; j < links.size(); ++j) {
            ZNode* u = links.Neighbour(j);
            if (u->Tag > 0 && u->Tag < v->Tag && (!best || u->Tag < best->Tag) &&
                run.Distance[static_cast<std::size_t>(u->Tag - 1)] + EdgeLength(*u, *v) == distance)
                best = u;
        }
        LINTARA_ASSERT(best);
        run.Path.push_back(best);
        v = best;
    }
}

template <class Queue, class Recorder>
void Search(bool aStar, ZNode* startNode, ZNode* endNode, std::size_t count, SearchRun& run, Recorder& r)
{
    // Settled and Distance take 13 MB on the maze, written once from start
    // to end: 3,200 fresh pages of 4 KiB, which on the virtual machine the
    // benchmarks run on cost Dijkstra's search about 15 ms of its 60 (A*
    // about 20 of 110).
    ReserveHuge(run.Settled, count);
    ReserveHuge(run.Distance, count);
    const auto guess = [&](const ZNode& v) { return aStar ? EdgeLength(v, *endNode) : 0.0; };
    // A record is needed only while its vertex waits: a settled vertex's
    // record is used again for the next vertex met, so that the records stay
    // about as many as the queue's items, and in the cache.
    std::vector<Record> records;
    std::uint32_t freeRecord = NoItem;  // the last record freed
    Queue queue;
    std::uint32_t seq = 0;
    std::size_t settled = 0;  // run.Settled.size()
    double endKey = 0;  // FINISH's key while it waits

    r.Step(1, startNode);
    records.push_back({startNode, 0.0, seq, r.Push(startNode, guess(*startNode), 0.0, Side::Forward)});
    startNode->Tag = -1;
    queue.Push(guess(*startNode), 0.0, {seq++, 0});

    bool found = false;
    while (!queue.Empty()) {
        // Among equal keys FINISH comes first.
        TieQueue::Item top{};
        if (endNode->Tag < 0 && endKey == queue.LeastKey()) {
            const auto at = static_cast<std::uint32_t>(-endNode->Tag - 1);
            top = {records[at].Seq, at};
        } else {
            top = queue.Pop();
            if constexpr (Queue::KnowsNext)
                PrefetchAhead(queue, records);
        }
        const Record& u = records[top.Record];
        ZNode* const node = u.Node;
        if (u.Seq != top.Seq)
            continue;  // replaced by a later item, or the record went to another vertex
        const double distance = u.Distance;
        r.Step(3, node);
        r.Pop(u.Entry);
        r.Settle(settled);
        node->Tag = static_cast<std::int32_t>(++settled);
        run.Settled.push_back(node);
        run.Distance.push_back(distance);
        records[top.Record].Seq = NoItem;
        records[top.Record].Entry = freeRecord;
        freeRecord = top.Record;
        if (node == endNode) {
            found = true;
            break;
        }
        const LinkList& links = node->Links;
        for (std::size_t j = 0; j < links.size(); ++j) {
            ZNode* w = links.Neighbour(j);
            if (w->Tag > 0)
                continue;
            const double d = distance + StepLength(*node, *w);
            std::uint32_t at;
            if (w->Tag == 0) {
                if (freeRecord == NoItem) {
                    at = static_cast<std::uint32_t>(records.size());
                    records.emplace_back();
                } else {
                    at = freeRecord;
                    freeRecord = records[at].Entry;
                }
                records[at] = {w, std::numeric_limits<double>::infinity(), NoItem, 0};
                w->Tag = -static_cast<std::int32_t>(at) - 1;
            } else {
                at = static_cast<std::uint32_t>(-w->Tag - 1);
            }
            Record& rec = records[at];
            if (!(d < rec.Distance))
                continue;
            r.Step(10, w);
            if (rec.Distance != std::numeric_limits<double>::infinity())
                r.Pop(rec.Entry);
            const double key = d + guess(*w);
            rec.Distance = d;
            rec.Seq = seq;
            rec.Entry = r.Push(w, key, d, Side::Forward);
            if (w == endNode)
                endKey = key;
            queue.Push(key, d, {seq++, at});
            // A heap cannot say which items come out soon; ask for the
            // neighbours now, while w is in the cache, so that they wait at
            // least in the outer caches when w comes out.
            if constexpr (!Queue::KnowsNext)
                PrefetchNeighbours(w);
        }
    }

    if (found) {
        r.Step(5, endNode);
        FollowPredecessors(startNode, endNode, run);
    } else {
        r.Step(11, nullptr);
    }
    // Those still waiting were not settled.
    queue.ForEach([&](const TieQueue::Item& item) {
        const Record& rec = records[item.Record];
        if (rec.Seq == item.Seq)
            rec.Node->Tag = 0;
    });
}

template <class Recorder>
void WeightedSearch(bool aStar, ZNode* startNode, ZNode* endNode, std::size_t count, SearchRun& run, Recorder& r)
{
    if (aStar)
        Search<FloorQueue>(true, startNode, endNode, count, run, r);
    else
        Search<TieQueue>(false, startNode, endNode, count, run, r);
}

template void WeightedSearch<NoTrace>(bool, ZNode*, ZNode*, std::size_t, SearchRun&, NoTrace&);
template void WeightedSearch<SearchTrace>(bool, ZNode*, ZNode*, std::size_t, SearchRun&, SearchTrace&);
