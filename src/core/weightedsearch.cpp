// Dijkstra's search and A*, on the cell distances of the edges.
//
// While the search runs, the Tag of a vertex it has met is one more than the
// index of the vertex's record; at the end the Tags become the settled order.
// The priority queue is a binary heap that keeps an item for every time a
// vertex's distance went down; the items a later one replaced are skipped
// when they come out. Items are ordered by key; among equal keys FINISH
// comes first, then the smaller distance so far, then the item that went in
// first (see FrontierBefore in searchtrace.h). Taking FINISH first is what
// lets A* stop no later than Dijkstra: a vertex on FINISH's cell can tie
// with FINISH in both.
#include "check.h"
#include "searchtrace.h"

#include <algorithm>
#include <limits>

namespace {

struct Record {
    ZNode* Node;
    double Distance;
    std::int32_t Predecessor;  // record index; -1 for the start
    std::uint32_t Seq;         // the queue item that holds the vertex now
    std::uint32_t Entry;       // the same item in the trace
    bool Settled;
};

struct Item {
    QueueOrder Order;
    std::uint32_t Record;
};

// std::push_heap keeps the greatest first: the greatest here comes out first.
struct Later {
    bool operator()(const Item& a, const Item& b) const { return FrontierBefore(b.Order, a.Order); }
};

}  // namespace

template <class Recorder>
void WeightedSearch(bool aStar, ZNode* startNode, ZNode* endNode, std::size_t count, SearchRun& run, Recorder& r)
{
    const auto guess = [&](const ZNode& v) { return aStar ? EdgeLength(v, *endNode) : 0.0; };
    std::vector<Record> records;
    records.reserve(std::min<std::size_t>(count, 1 << 16));
    std::vector<Item> heap;
    std::uint32_t seq = 0;

    r.Step(1, startNode);
    records.push_back({startNode, 0.0, -1, seq, r.Push(startNode, guess(*startNode), 0.0, Side::Forward), false});
    startNode->Tag = 1;
    heap.push_back({{guess(*startNode), 0.0, seq++, false}, 0});

    bool found = false;
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), Later());
        const Item top = heap.back();
        heap.pop_back();
        Record& u = records[top.Record];
        if (u.Settled || u.Seq != top.Order.Seq)
            continue;  // replaced by a later item
        u.Settled = true;
        ZNode* const node = u.Node;
        const double distance = u.Distance;
        r.Step(3, node);
        r.Pop(u.Entry);
        r.Settle(run.Settled.size());
        run.Settled.push_back(node);
        run.Distance.push_back(distance);
        if (node == endNode) {
            found = true;
            break;
        }
        const auto from = static_cast<std::int32_t>(top.Record);
        const LinkList& links = node->Links;
        for (std::size_t j = 0; j < links.size(); ++j) {
            ZNode* w = links.Neighbour(j);
            if (w->Tag == 0) {
                records.push_back({w, std::numeric_limits<double>::infinity(), -1, 0, 0, false});
                w->Tag = static_cast<std::int32_t>(records.size());
            }
            const auto at = static_cast<std::uint32_t>(w->Tag - 1);
            Record& rec = records[at];
            if (rec.Settled)
                continue;
            const double d = distance + EdgeLength(*node, *w);
            if (!(d < rec.Distance))
                continue;
            r.Step(10, w);
            if (rec.Distance != std::numeric_limits<double>::infinity())
                r.Pop(rec.Entry);
            const double key = d + guess(*w);
            rec.Distance = d;
            rec.Predecessor = from;
            rec.Seq = seq;
            rec.Entry = r.Push(w, key, d, Side::Forward);
            heap.push_back({{key, d, seq++, w == endNode}, at});
            std::push_heap(heap.begin(), heap.end(), Later());
        }
    }

    if (found) {
        r.Step(5, endNode);
        for (std::int32_t at = endNode->Tag - 1; at >= 0; at = records[static_cast<std::size_t>(at)].Predecessor)
            run.Path.push_back(records[static_cast<std::size_t>(at)].Node);
    } else {
        r.Step(11, nullptr);
    }
    for (const Record& rec : records)
        rec.Node->Tag = 0;
    for (std::size_t k = 0; k < run.Settled.size(); ++k)
        run.Settled[k]->Tag = static_cast<std::int32_t>(k + 1);
}

template void WeightedSearch<NoTrace>(bool, ZNode*, ZNode*, std::size_t, SearchRun&, NoTrace&);
template void WeightedSearch<SearchTrace>(bool, ZNode*, ZNode*, std::size_t, SearchRun&, SearchTrace&);
