// Random mazes on a W x H block of grid cells, used by the benchmarks.
//
// A maze has a vertex on every cell (0..W-1, 0..H-1). Its edges join cells
// that are next to each other in a row or a column: the edges of a random
// spanning tree of the grid (randomized Kruskal), so that every cell can be
// reached from every other, plus about 2% more edges taken at random from
// the rest of the grid, which make loops and several shortest paths.
// START is the top-left cell (0, 0), FINISH the bottom-right (W-1, H-1).
//
// The same size and seed give the same maze on every machine: the random
// numbers come from our own generator, not from the standard library's
// distributions, whose results differ between implementations.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

struct MazeEdge {
    std::int32_t X1, Y1, X2, Y2;
};

struct Maze {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // In the order they are written to a file; each joins two neighbouring cells.
    std::vector<MazeEdge> Edges;
};

// Width and Height at least 1, Width * Height from 2 to 2^30.
Maze MakeMaze(std::int32_t width, std::int32_t height, std::uint64_t seed);

// Puts the edge lines in file order: by the vertex line of their first end,
// then of their second (vertex lines go row by row), as a program that walks
// its vertices writes them. Their cells' vertices then come one after
// another in memory too.
void SortEdges(Maze& maze);
// Puts the edges in file order, then shuffles them with their own seed:
// the same seed gives the same order on every machine.
void ShuffleEdges(Maze& maze, std::uint64_t seed);

// Writes the maze as a graph file: a vertex line for every cell, row by row
// ("NODE x y ", with START and FINISH in their places), then a
// "CONNECTOR x1 y1 x2 y2" line for every edge. Returns false when the file
// could not be written.
bool WriteMaze(const Maze& maze, std::FILE* out);
