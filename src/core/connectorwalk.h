// Walking every edge of a big graph while reading both ends, as the writers
// do: the ends lie anywhere in memory, so each would be a wait of its own.
#pragma once

#include "node.h"

// The first edge of the list, in order, for which found(e) is true, or none;
// the ends of the edges some places ahead are asked for before found reads
// them, so that their reads overlap.
template <class Found>
ZNodeConnector* FindConnectorWithEnds(const ConnectorList& connectors, Found found)
{
    constexpr int Ahead = 16;
    const ZNodeConnector* ahead = connectors.front();
    for (int i = 0; i < Ahead && ahead; ++i)
        ahead = ahead->ConnectorsHook.Next;
    for (ZNodeConnector* e : connectors) {
        if (ahead) {
            __builtin_prefetch(ahead->First);
            __builtin_prefetch(ahead->Second);
            ahead = ahead->ConnectorsHook.Next;
        }
        if (found(*e))
            return e;
    }
    return nullptr;
}

// Calls visit(e) for every edge of the list in order, with the ends fetched
// ahead as above.
template <class Visit>
void ForEachConnectorWithEnds(const ConnectorList& connectors, Visit visit)
{
    FindConnectorWithEnds(connectors, [&visit](const ZNodeConnector& e) {
        visit(&e);
        return false;
    });
}
