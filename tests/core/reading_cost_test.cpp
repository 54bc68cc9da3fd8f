// Reading stays linear whatever cells a file chooses: 50,000 vertex lines on
// one cell, or on cells chosen to fall on one run of a fixed multiplicative
// hash, read in about the time of 50,000 lines on random cells. The bound is
// a ratio to the random case measured here, generous enough for a busy
// machine; a reader that walks a cell's vertices, or a probe run, for every
// line takes some hundred times as long.
#include "graphfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>

namespace {

constexpr int Lines = 50000;

std::string VertexLine(std::int32_t x, std::int32_t y, int i)
{
    return "NODE " + std::to_string(x) + " " + std::to_string(y) + " v" + std::to_string(i) + "\n";
}

std::string RandomCells()
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::int32_t> cell(-100000, 100000);
    std::string file;
    for (int i = 0; i < Lines; ++i)
        file += VertexLine(cell(rng), cell(rng), i);
    return file;
}

std::string OneCell()
{
    std::string file;
    for (int i = 0; i < Lines; ++i)
        file += VertexLine(3, -4, i);
    return file;
}

// Cells whose key (column << 32 | row as unsigned) times 0x9E3779B97F4A7C15
// is i: the top bits of the product, the slot of a Fibonacci hash, are 0
// for every one of them at every table size.
std::string CollidingCells()
{
    std::uint64_t inverse = 0x9E3779B97F4A7C15ull;  // Newton's iteration for the inverse mod 2^64
    for (int k = 0; k < 5; ++k)
        inverse *= 2 - 0x9E3779B97F4A7C15ull * inverse;
    std::string file;
    for (int i = 0; i < Lines; ++i) {
        const std::uint64_t key = static_cast<std::uint64_t>(i + 1) * inverse;
        file += VertexLine(static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key & 0xFFFFFFFFu), i);
    }
    return file;
}

// The best of three reads of file, in seconds.
double ReadSeconds(const std::string& file, ZGraph& g)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        MemoryStream in(file);
        const auto from = std::chrono::steady_clock::now();
        ReadGraph(g, in, {});
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count());
    }
    return best;
}

}  // namespace

TEST(ReadingCost, ChosenCellsReadAsFastAsRandomOnes)
{
    ZGraph g;
    const double random = ReadSeconds(RandomCells(), g);
    ASSERT_EQ(g.Nodes.size(), static_cast<std::size_t>(Lines));

    const double oneCell = ReadSeconds(OneCell(), g);
    ASSERT_EQ(g.Nodes.size(), static_cast<std::size_t>(Lines));
    // The cell still gives its vertices oldest first.
    for (int i = 0; i < 3; ++i) {
        ASSERT_STREQ(g.NodeAt(3, -4)->GetName(), ("v" + std::to_string(i)).c_str());
        g.DeleteNode(3, -4);
    }

    const double colliding = ReadSeconds(CollidingCells(), g);
    ASSERT_EQ(g.Nodes.size(), static_cast<std::size_t>(Lines));
    for (const ZNode* v : g.Nodes)
        ASSERT_EQ(g.NodeAt(v->X, v->Y), v);

    EXPECT_LT(oneCell, 10 * random) << "one cell " << oneCell << " s, random cells " << random << " s";
    EXPECT_LT(colliding, 10 * random) << "colliding cells " << colliding << " s, random cells " << random << " s";
}
