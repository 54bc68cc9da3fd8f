// What the searches of algorithms.h record while they run, to be stepped
// through afterwards. A search calls its recorder at every step it takes:
// Step begins a step (the pseudocode line it runs and the vertex it works
// on), and the calls after it are that step's changes. RunSearch passes
// NoTrace, whose calls cost nothing; the stepper passes a SearchTrace.
#pragma once

#include "algorithms.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// An item that entered a frontier once; its index is the order in which the
// items entered, which also breaks ties between equal keys.
struct TraceEntry {
    ZNode* Node;
    double Key;
    double Distance;
    Side Where;
};

// The order of Dijkstra's and A*'s priority queue: the least key first;
// among equal keys FINISH first, then the least distance so far, then the
// item that went in first.
struct QueueOrder {
    double Key;
    double Distance;
    std::uint32_t Seq;
    bool End;
};
inline bool FrontierBefore(const QueueOrder& a, const QueueOrder& b)
{
    if (a.Key != b.Key)
        return a.Key < b.Key;
    if (a.End != b.End)
        return a.End;
    if (a.Distance != b.Distance)
        return a.Distance < b.Distance;
    return a.Seq < b.Seq;
}

// One change: a vertex settled (Index: its place in the settled order), an
// item put into a frontier or taken out of it (Index: the entry).
struct TraceOp {
    enum Kind : std::uint32_t { Settle, Push, Pop };
    Kind What;
    std::uint32_t Index;
};

class SearchTrace {
public:
    void Step(int line, ZNode* current)
    {
        Lines.push_back(static_cast<std::uint8_t>(line));
        Currents.push_back(current);
        FirstOps.push_back(Ops.size());
    }
    std::uint32_t Push(ZNode* v, double key, double distance, Side where)
    {
        const auto entry = static_cast<std::uint32_t>(Entries.size());
        Entries.push_back({v, key, distance, where});
        Ops.push_back({TraceOp::Push, entry});
        return entry;
    }
    void Pop(std::uint32_t entry) { Ops.push_back({TraceOp::Pop, entry}); }
    void Settle(std::size_t place) { Ops.push_back({TraceOp::Settle, static_cast<std::uint32_t>(place)}); }

    std::int32_t Steps() const { return static_cast<std::int32_t>(Lines.size()); }
    // The changes of step k.
    const TraceOp* OpsBegin(std::int32_t k) const { return Ops.data() + FirstOps[static_cast<std::size_t>(k)]; }
    const TraceOp* OpsEnd(std::int32_t k) const
    {
        const auto next = static_cast<std::size_t>(k) + 1;
        return Ops.data() + (next < FirstOps.size() ? FirstOps[next] : Ops.size());
    }

    std::vector<std::uint8_t> Lines;
    std::vector<ZNode*> Currents;
    std::vector<std::size_t> FirstOps;
    std::vector<TraceOp> Ops;
    std::vector<TraceEntry> Entries;
};

struct NoTrace {
    void Step(int, ZNode*) {}
    std::uint32_t Push(ZNode*, double, double, Side) { return 0; }
    void Pop(std::uint32_t) {}
    void Settle(std::size_t) {}
};

// The searches themselves (RunSearch's contract already checked: start and
// end two different vertices of nodes, every Tag 0). Each leaves its Tags
// and fills run.
template <class Recorder>
void WeightedSearch(bool aStar, ZNode* startNode, ZNode* endNode, std::size_t count, SearchRun& run, Recorder& r);
template <class Recorder>
void DepthFirstSearch(ZNode* startNode, ZNode* endNode, SearchRun& run, Recorder& r);
template <class Recorder>
void TwoWaySearch(ZNode* startNode, ZNode* endNode, SearchRun& run, Recorder& r);
// (ClearForSearch, which each of them needs first, is in search.h.)
