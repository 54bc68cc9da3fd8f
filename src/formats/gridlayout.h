// Cells for graphs that come without them.
//
// The largest connected parts with edges (at most 32 of them) are drawn
// together: up to LayeredThreshold vertices and edges, Graphviz lays them
// out (dot for forests, neato for small graphs, sfdp for larger ones) and
// SnapToCells puts the picture on the grid. Beyond that the Graphviz
// engines take more than a few seconds, and LayeredLayout, a layout of our
// own by breadth-first levels, takes over: it is linear in the graph's size.
// Vertices without edges and the other small parts are laid out by levels
// each and packed in rows of a square block below the drawing, two cells
// apart: Graphviz's own packing of parts takes time quadratic in their number.
#pragma once

#include "cellgrid.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using LayoutEdge = std::pair<std::uint32_t, std::uint32_t>;

struct LayoutPoint {
    double X = 0;
    double Y = 0;  // downwards
};

// Vertices plus edges beyond which Graphviz is not asked: bench/formats_bench
// measures sfdp at 1 s of processor time for 5,000 vertices with 7,500
// edges, 3 s for 10,000 with 15,000 and 7.5 s for 20,000 with 30,000.
inline constexpr std::size_t LayeredThreshold = 30000;

// The Graphviz engine chosen for a graph of this size and shape, or empty
// when the layered layout is used.
std::string LayoutEngineFor(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges);

// Cells for vertices 0 .. vertexCount-1 joined by the edges, as described above.
std::vector<Cell> LayOutOnGrid(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges);

// The positions Graphviz's engine gives the vertices, y downwards.
std::vector<LayoutPoint> GraphvizLayout(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges,
                                        const std::string& engine);

// Distinct cells for the points, with the picture's proportions: one scale
// for both axes, chosen so that joined vertices lie at least two cells apart
// (the shortest edge three cells before rounding) unless that would make
// the picture wider than 8 sqrt(n) + 8 cells; a vertex whose cell is taken
// goes to a nearby free one (CellPlacer), in amortised constant time. Points
// that are not finite numbers are left out of the picture and put below it.
std::vector<Cell> SnapToCells(const std::vector<LayoutPoint>& points, const std::vector<LayoutEdge>& edges);

// Each connected part (in the order of its first vertex) by breadth-first
// levels from its first vertex: level L on row 2L below the part before,
// the vertices of a level two cells apart in the order they were reached,
// centred on column 0.
std::vector<Cell> LayeredLayout(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges);
