/*
 * Replays a finished search by moving the graph's Tags and Path between its steps; every move goes
 * through GoTo, which alters only what differs from Current.
 */
#include "stepper.h"

#include "check.h"

#include <algorithm>

SearchStepper::SearchStepper(ZGraph& graph)
    : Graph(graph), Found((LINTARA_ASSERT(graph.StartNode && graph.EndNode && graph.StartNode != graph.EndNode),
                           SearchLevels(graph.StartNode, graph.EndNode, graph.Nodes)))
{
    // The search leaves its last step in the Tags.
    Current = LastStep();
    // GoTo(0) returns at once when step 0 is also the last, and the path must show then.
    Graph.Path = Found.Path();
    GoTo(0);
}

void SearchStepper::GoTo(std::int32_t step)
{
    step = std::clamp(step, 0, LastStep());
    if (step == Current)
        return;
    Found.ShowStep(Current, step);
    if (step == LastStep())
        Graph.Path = Found.Path();
    else
        Graph.Path.clear();
    Current = step;
}

bool SearchStepper::Forward()
{
    if (AtEnd())
        return false;
    GoTo(Current + 1);
    return true;
}

bool SearchStepper::Back()
{
    if (Current == 0)
        return false;
    GoTo(Current - 1);
    return true;
}
