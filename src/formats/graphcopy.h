// A copy of a graph into another, for the window's document, which keeps
// its graph in place: the same vertices in the same order with their cells
// and names, the same edges in the same order, the same marks.
#pragma once

#include "graph.h"

// to must be empty. The path, levels and selection are not copied.
void CopyGraph(const ZGraph& from, ZGraph& to);
