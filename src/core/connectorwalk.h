// Walking every edge of a big graph while reading both ends, as the writers
// do: the ends lie anywhere in memory, so each would be a wait of its own.
#pragma once

#include "node.h"

// Calls visit(e) for every edge of the list in order, having asked the
// memory for the ends of the edge some places ahead, so that their reads
// overlap.
template <class Visit>
void ForEachConnectorWithEnds(const ConnectorList& connectors, Visit visit)
{
    constexpr int Ahead = 16;
    const ZNodeConnector* ahead = connectors.front();
    for (int i = 0; i < Ahead && ahead; ++i)
        ahead = ahead->ConnectorsHook.Next;
    for (const ZNodeConnector* e : connectors) {
        if (ahead) {
            __builtin_prefetch(ahead->First);
            __builtin_prefetch(ahead->Second);
            ahead = ahead->ConnectorsHook.Next;
        }
        visit(e);
    }
}
