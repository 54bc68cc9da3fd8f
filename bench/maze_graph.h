// Puts a maze (maze.h) into a ZGraph in memory, as reading its file would.
#pragma once

#include "maze.h"

class ZGraph;

// Empties graph, then adds a vertex on every cell row by row, marks the
// top-left vertex as START and the bottom-right one as the end, and joins the
// edges in the maze's order (ConnectNodes puts each at the front of
// Connectors, as the file reader does).
void BuildMazeGraph(const Maze& maze, ZGraph& graph);
