// Breadth-first search from both ends at once. Each side's queue holds one
// whole level when a level begins, and the side with the shorter queue
// expands all of it. When no edge joins the two sides yet, the sides' levels
// reached so far are disjoint and more than their depths apart, so the first
// edge found from the level being expanded to the other side closes a path
// of fewest edges: the search stops there.
//
// While it runs, the Tag of a reached vertex is one more than the index of
// its record; records are made in the order vertices are reached, which is
// the settled order, so the Tags are final as soon as they are set.
#include "searchtrace.h"

namespace {

struct Record {
    ZNode* Node;
    std::int32_t Predecessor;  // record index on the same side; -1 for START and FINISH
    std::uint32_t Entry;
    Side Where;
};

}  // namespace

template <class Recorder>
void TwoWaySearch(ZNode* startNode, ZNode* endNode, SearchRun& run, Recorder& r)
{
    std::vector<Record> records;
    std::vector<std::uint32_t> queues[2];
    std::size_t heads[2] = {0, 0};
    const auto reach = [&](ZNode* v, std::int32_t from, Side where) {
        const auto at = static_cast<std::uint32_t>(records.size());
        r.Settle(at);
        records.push_back({v, from, r.Push(v, 0.0, 0.0, where), where});
        run.Settled.push_back(v);
        v->Tag = static_cast<std::int32_t>(at + 1);
        queues[static_cast<int>(where)].push_back(at);
    };
    // The chain of vertices from record `at` back to its side's first vertex.
    const auto chain = [&](std::int32_t at) {
        std::vector<ZNode*> nodes;
        for (; at >= 0; at = records[static_cast<std::size_t>(at)].Predecessor)
            nodes.push_back(records[static_cast<std::size_t>(at)].Node);
        return nodes;
    };

    r.Step(1, nullptr);
    reach(startNode, -1, Side::Forward);
    reach(endNode, -1, Side::Backward);
    for (;;) {
        const std::size_t waiting[2] = {queues[0].size() - heads[0], queues[1].size() - heads[1]};
        if (waiting[0] == 0 || waiting[1] == 0)
            break;
        const int side = waiting[0] <= waiting[1] ? 0 : 1;
        const Side here = static_cast<Side>(side);
        for (std::size_t i = 0; i < waiting[side]; ++i) {
            const std::uint32_t from = queues[side][heads[side]++];
            ZNode* const u = records[from].Node;
            r.Step(4, u);
            r.Pop(records[from].Entry);
            const LinkList& links = u->Links;
            for (std::size_t j = 0; j < links.size(); ++j) {
                ZNode* w = links.Neighbour(j);
                if (w->Tag == 0) {
                    r.Step(9, w);
                    reach(w, static_cast<std::int32_t>(from), here);
                    continue;
                }
                const Record& other = records[static_cast<std::size_t>(w->Tag - 1)];
                if (other.Where == here)
                    continue;
                // The path runs from FINISH's side to START's side.
                r.Step(7, w);
                const auto wAt = w->Tag - 1;
                const auto uAt = static_cast<std::int32_t>(from);
                std::vector<ZNode*> toEnd = chain(side == 0 ? wAt : uAt);
                run.Path.assign(toEnd.rbegin(), toEnd.rend());
                const std::vector<ZNode*> toStart = chain(side == 0 ? uAt : wAt);
                run.Path.insert(run.Path.end(), toStart.begin(), toStart.end());
                return;
            }
        }
    }
    r.Step(10, nullptr);
}

template void TwoWaySearch<NoTrace>(ZNode*, ZNode*, SearchRun&, NoTrace&);
template void TwoWaySearch<SearchTrace>(ZNode*, ZNode*, SearchRun&, SearchTrace&);
