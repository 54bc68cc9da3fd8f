// Depth-first search, as the recursive one but with its own stack: each
// stack item is a vertex and how far along its edges the search has come.
// A vertex is visited (settled) when it is pushed, so its Tag, the visit
// order, is set once and never changes.
#include "searchtrace.h"

namespace {

struct Frame {
    ZNode* Node;
    std::uint32_t NextLink;
    std::uint32_t Entry;
};

}  // namespace

template <class Recorder>
void DepthFirstSearch(ZNode* startNode, ZNode* endNode, SearchRun& run, Recorder& r)
{
    std::vector<Frame> stack;
    const auto visit = [&](ZNode* v) {
        stack.push_back({v, 0, r.Push(v, 0.0, 0.0, Side::Forward)});
        r.Settle(run.Settled.size());
        run.Settled.push_back(v);
        v->Tag = static_cast<std::int32_t>(run.Settled.size());
    };
    r.Step(1, startNode);
    visit(startNode);
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.Node == endNode) {
            r.Step(4, endNode);
            for (auto f = stack.rbegin(); f != stack.rend(); ++f)
                run.Path.push_back(f->Node);
            return;
        }
        const LinkList& links = top.Node->Links;
        ZNode* next = nullptr;
        while (top.NextLink < links.size() && !next) {
            ZNode* w = links.Neighbour(top.NextLink++);
            if (w->Tag == 0)
                next = w;
        }
        if (next) {
            r.Step(7, next);
            visit(next);  // top is no longer valid
        } else {
            r.Step(9, top.Node);
            r.Pop(top.Entry);
            stack.pop_back();
        }
    }
    r.Step(10, nullptr);
}

template void DepthFirstSearch<NoTrace>(ZNode*, ZNode*, SearchRun&, NoTrace&);
template void DepthFirstSearch<SearchTrace>(ZNode*, ZNode*, SearchRun&, SearchTrace&);
