// The stepper of algorithms.h. Bfs is SearchStepper's level steps; the
// other searches replay their trace. The state before step 0 is every Tag 0
// and empty frontiers; step k is that state with the changes of steps 0 to k
// applied. The frontiers are kept as B-tree sets of trace entries, with a
// count per vertex for InFrontier: a B-tree allocates a node for many
// entries, so a step never waits while the memory allocator tidies up
// hundreds of thousands of small blocks.
#include "algorithms.h"

#include "check.h"
#include "search.h"
#include "searchtrace.h"
#include "stepper.h"

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <cstdlib>
#include <absl/container/btree_set.h>

namespace {

// The order in which a frontier's items come out.
struct TakeOrder {
    const std::vector<TraceEntry>* Entries;
    Algorithm Kind;
    const ZNode* End;
    bool operator()(std::uint32_t a, std::uint32_t b) const
    {
        switch (Kind) {
        case Algorithm::Dfs:
            return a > b;  // the stack's top first
        case Algorithm::Dijkstra:
        case Algorithm::AStar: {
            const TraceEntry& ea = (*Entries)[a];
            const TraceEntry& eb = (*Entries)[b];
            return FrontierBefore({ea.Key, ea.Distance, a, ea.Node == End}, {eb.Key, eb.Distance, b, eb.Node == End});
        }
        default:
            return a < b;  // a queue's front first
        }
    }
};

}  // namespace

class AlgorithmStepperImpl {
public:
    AlgorithmStepperImpl(ZGraph& graph, Algorithm a)
        : Graph(graph),
          Frontiers{absl::btree_set<std::uint32_t, TakeOrder>(TakeOrder{&Trace.Entries, a, graph.EndNode}),
                    absl::btree_set<std::uint32_t, TakeOrder>(TakeOrder{&Trace.Entries, a, graph.EndNode})}
    {
        LINTARA_ASSERT(graph.StartNode && graph.EndNode && graph.StartNode != graph.EndNode);
        Result.Kind = a;
        if (a == Algorithm::Bfs) {
            Levels = std::make_unique<SearchStepper>(graph);
            const SearchLevels& found = Levels->Levels();
            Result.Path = found.Path();
            const LevelSpan reached = found.ReachedBy(found.LastStep());
            Result.Settled.assign(reached.begin(), reached.end());
            Result.Length = PathLength(Result.Path);
            return;
        }
        const bool valid = ClearForSearch(graph.StartNode, graph.EndNode, graph.Nodes);
        LINTARA_ASSERT(valid);
        if (a == Algorithm::Dfs)
            DepthFirstSearch(graph.StartNode, graph.EndNode, Result, Trace);
        else if (a == Algorithm::Bidirectional)
            TwoWaySearch(graph.StartNode, graph.EndNode, Result, Trace);
        else
            WeightedSearch(a == Algorithm::AStar, graph.StartNode, graph.EndNode, graph.Nodes.size(), Result, Trace);
        Result.Length = PathLength(Result.Path);
        Summarize();
        // Back to the state before step 0, then step 0.
        ResetTags(graph.Nodes);
        Graph.Path.clear();
        Current = -1;
        GoTo(0);
    }

    void GoTo(std::int32_t step)
    {
        Changed.clear();
        if (Levels) {
            const std::int32_t from = Levels->Step();
            Levels->GoTo(step);
            if (Levels->Step() != from) {
                const LevelSpan span = Levels->Levels().ChangedBetween(from, Levels->Step());
                Changed.assign(span.begin(), span.end());
            }
            return;
        }
        step = std::clamp(step, 0, LastStep());
        if (std::abs(step - Current) > JumpSteps && Current >= 0)
            Jump(step);
        for (; Current < step; ++Current)
            for (const TraceOp* op = Trace.OpsBegin(Current + 1); op != Trace.OpsEnd(Current + 1); ++op)
                Apply(*op, true);
        for (; Current > step; --Current)
            for (const TraceOp* op = Trace.OpsEnd(Current); op != Trace.OpsBegin(Current);)
                Apply(*--op, false);
        if (Current == LastStep())
            Graph.Path = Result.Path;
        else
            Graph.Path.clear();
        std::sort(Changed.begin(), Changed.end());
        Changed.erase(std::unique(Changed.begin(), Changed.end()), Changed.end());
    }

    std::int32_t Step() const { return Levels ? Levels->Step() : Current; }
    std::int32_t LastStep() const { return Levels ? Levels->LastStep() : Trace.Steps() - 1; }

    int Line() const
    {
        if (!Levels)
            return Trace.Lines[static_cast<std::size_t>(Current)];
        if (Levels->AtEnd())
            return Result.Path.empty() ? 8 : 7;
        return Levels->Step() == 0 ? 1 : 5;
    }

    ZNode* CurrentNode() const { return Levels ? nullptr : Trace.Currents[static_cast<std::size_t>(Current)]; }

    std::size_t SettledCount() const
    {
        return Levels ? Levels->Levels().ReachedBy(Levels->Step()).size() : Settled;
    }

    std::size_t FrontierSize(Side side) const
    {
        if (Levels)
            return side == Side::Forward ? Levels->Levels().Level(Levels->FrontierLevel()).size() : 0;
        return Frontiers[static_cast<int>(side)].size();
    }

    std::vector<FrontierItem> Frontier(std::size_t limit, Side side) const
    {
        std::vector<FrontierItem> items;
        if (Levels) {
            if (side == Side::Forward)
                for (ZNode* v : Levels->Levels().Level(Levels->FrontierLevel())) {
                    if (items.size() == limit)
                        break;
                    items.push_back({v, 0.0, 0.0});
                }
            return items;
        }
        for (std::uint32_t e : Frontiers[static_cast<int>(side)]) {
            if (items.size() == limit)
                break;
            const TraceEntry& entry = Trace.Entries[e];
            items.push_back({entry.Node, entry.Key, entry.Distance});
        }
        return items;
    }

    bool InFrontier(const ZNode& v) const
    {
        if (Levels)
            return v.Tag == Levels->FrontierLevel();
        return Waiting.find(&v) != Waiting.end();
    }

    ZGraph& Graph;
    SearchRun Result;
    SearchTrace Trace;
    std::unique_ptr<SearchStepper> Levels;  // Bfs only
    absl::btree_set<std::uint32_t, TakeOrder> Frontiers[2];
    absl::flat_hash_map<const ZNode*, std::uint32_t> Waiting;  // vertex -> items in the frontiers
    std::vector<ZNode*> Changed;
    std::int32_t Current = 0;
    std::size_t Settled = 0;
    std::vector<std::uint32_t> SettledBy;  // by step (see Summarize)
    std::vector<std::uint32_t> EntriesBy;
    std::vector<std::int32_t> TakenAt;     // by trace entry
    std::size_t MostWaiting = 0;

private:
    // Farther than this many steps, GoTo builds the target step's state
    // directly instead of applying every step between.
    static constexpr std::int32_t JumpSteps = 10000;

    // What a jump needs, from one walk over the trace: after each step, how
    // many vertices are settled and how many items have entered a frontier;
    // for each item, the step that took it out. And room for the largest
    // frontier at once, so that no step waits for the map to grow.
    void Summarize()
    {
        const std::int32_t steps = Trace.Steps();
        SettledBy.resize(static_cast<std::size_t>(steps));
        EntriesBy.resize(static_cast<std::size_t>(steps));
        TakenAt.assign(Trace.Entries.size(), INT32_MAX);
        std::uint32_t settled = 0, entries = 0;
        std::size_t waiting = 0, most = 0;
        for (std::int32_t k = 0; k < steps; ++k) {
            for (const TraceOp* op = Trace.OpsBegin(k); op != Trace.OpsEnd(k); ++op) {
                if (op->What == TraceOp::Settle) {
                    ++settled;
                } else if (op->What == TraceOp::Push) {
                    ++entries;
                    most = std::max(most, ++waiting);
                } else {
                    TakenAt[op->Index] = k;
                    --waiting;
                }
            }
            SettledBy[static_cast<std::size_t>(k)] = settled;
            EntriesBy[static_cast<std::size_t>(k)] = entries;
        }
        MostWaiting = most;
        Waiting.reserve(most);
    }

    // Shows step at once: the Tags of the vertices settled between the two
    // steps, and the frontiers built anew from the items in them then.
    void Jump(std::int32_t step)
    {
        const std::size_t settled = SettledBy[static_cast<std::size_t>(step)];
        for (std::size_t i = settled; i < Settled; ++i) {
            Result.Settled[i]->Tag = 0;
            Changed.push_back(Result.Settled[i]);
        }
        for (std::size_t i = Settled; i < settled; ++i) {
            Result.Settled[i]->Tag = static_cast<std::int32_t>(i + 1);
            Changed.push_back(Result.Settled[i]);
        }
        Settled = settled;
        for (const auto& [v, count] : Waiting)
            Changed.push_back(const_cast<ZNode*>(v));
        Waiting.clear();
        Waiting.reserve(MostWaiting);
        std::vector<std::uint32_t> items[2];
        for (std::uint32_t e = 0; e < EntriesBy[static_cast<std::size_t>(step)]; ++e) {
            if (TakenAt[e] <= step)
                continue;
            const TraceEntry& entry = Trace.Entries[e];
            items[static_cast<int>(entry.Where)].push_back(e);
            ++Waiting[entry.Node];
            Changed.push_back(entry.Node);
        }
        for (int side = 0; side < 2; ++side) {
            std::sort(items[side].begin(), items[side].end(), Frontiers[side].key_comp());
            Frontiers[side].clear();
            Frontiers[side].insert(items[side].begin(), items[side].end());
        }
        Current = step;
    }

    void Apply(const TraceOp& op, bool forward)
    {
        if (op.What == TraceOp::Settle) {
            ZNode* v = Result.Settled[op.Index];
            v->Tag = forward ? static_cast<std::int32_t>(op.Index + 1) : 0;
            forward ? ++Settled : --Settled;
            Changed.push_back(v);
            return;
        }
        const TraceEntry& entry = Trace.Entries[op.Index];
        auto& frontier = Frontiers[static_cast<int>(entry.Where)];
        if ((op.What == TraceOp::Push) == forward) {
            frontier.insert(op.Index);
            ++Waiting[entry.Node];
        } else {
            frontier.erase(op.Index);
            const auto at = Waiting.find(entry.Node);
            if (--at->second == 0)
                Waiting.erase(at);
        }
        Changed.push_back(entry.Node);
    }
};

AlgorithmStepper::AlgorithmStepper(ZGraph& graph, Algorithm a) : Impl(std::make_unique<AlgorithmStepperImpl>(graph, a)) {}
AlgorithmStepper::~AlgorithmStepper() = default;
Algorithm AlgorithmStepper::Kind() const { return Impl->Result.Kind; }
const SearchRun& AlgorithmStepper::Result() const { return Impl->Result; }
std::int32_t AlgorithmStepper::Step() const { return Impl->Step(); }
std::int32_t AlgorithmStepper::LastStep() const { return Impl->LastStep(); }
void AlgorithmStepper::GoTo(std::int32_t step) { Impl->GoTo(step); }
const std::vector<ZNode*>& AlgorithmStepper::Changed() const { return Impl->Changed; }
int AlgorithmStepper::Line() const { return Impl->Line(); }
std::size_t AlgorithmStepper::SettledCount() const { return Impl->SettledCount(); }
std::size_t AlgorithmStepper::FrontierSize(Side side) const { return Impl->FrontierSize(side); }
std::vector<FrontierItem> AlgorithmStepper::Frontier(std::size_t limit, Side side) const { return Impl->Frontier(limit, side); }
bool AlgorithmStepper::InFrontier(const ZNode& v) const { return Impl->InFrontier(v); }
ZNode* AlgorithmStepper::Current() const { return Impl->CurrentNode(); }
const SearchStepper* AlgorithmStepper::LevelSteps() const { return Impl->Levels.get(); }

bool AlgorithmStepper::Forward()
{
    if (AtEnd())
        return false;
    GoTo(Step() + 1);
    return true;
}

bool AlgorithmStepper::Back()
{
    if (Step() == 0)
        return false;
    GoTo(Step() - 1);
    return true;
}
