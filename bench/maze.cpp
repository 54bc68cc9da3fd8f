/*
 * Builds a maze from a seed, reorders its edges and writes it out as text. MakeMaze lists the grid
 * edges as numbers, shuffles them, lets a union-find tell tree edges from those that close a loop,
 * and turns the kept ones into pairs of cells. One generator feeds all the random steps of a call,
 * so the sequence of draws is part of the result. WriteMaze only reads the maze, so SortEdges or
 * ShuffleEdges must run before it to affect the file.
 */
#include "maze.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <tuple>
#include <string>
#include <utility>

namespace {

// SplitMix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : State(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound), bound > 0 (Lemire's multiply-and-reject).
    std::uint32_t Below(std::uint32_t bound)
    {
        for (;;) {
            // The high half of the product is the result, the low half tells whether to draw
            // again. Rejecting the lowest 2^32 % bound values leaves each result equally many
            // draws: for bound 6 these are 0 to 3. That remainder is below bound, so low >= bound
            // accepts without a division.
            const std::uint64_t product = (Next() >> 32) * bound;
            const std::uint32_t low = static_cast<std::uint32_t>(product);
            if (low >= bound || low >= (0u - bound) % bound)
                return static_cast<std::uint32_t>(product >> 32);
        }
    }

    template <class T>
    void Shuffle(std::vector<T>& items)
    {
        // Goes from the back, swapping each item with one at or before its place. The size must
        // fit 32 bits; the candidates stay below 2^31.
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[Below(static_cast<std::uint32_t>(i))]);
    }

private:
    std::uint64_t State;
};

// Union-find over the cells, with path halving and union by size.
class Components {
public:
    explicit Components(std::uint32_t count) : Parent(count), Size(count, 1)
    {
        std::iota(Parent.begin(), Parent.end(), 0u);
    }

    // Joins the components of a and b; false when they were one already.
    bool Join(std::uint32_t a, std::uint32_t b)
    {
        a = Root(a);
        b = Root(b);
        if (a == b)
            return false;
        // The smaller tree goes under the larger, which keeps paths short. Size is kept up to date
        // for roots only.
        if (Size[a] < Size[b])
            std::swap(a, b);
        Parent[b] = a;
        Size[a] += Size[b];
        return true;
    }

private:
    std::uint32_t Root(std::uint32_t x)
    {
        while (Parent[x] != x) {
            Parent[x] = Parent[Parent[x]];
            x = Parent[x];
        }
        return x;
    }

    std::vector<std::uint32_t> Parent;
    std::vector<std::uint32_t> Size;
};

}  // namespace

Maze MakeMaze(std::int32_t width, std::int32_t height, std::uint64_t seed)
{
    Maze maze;
    maze.Width = width;
    maze.Height = height;
    const std::uint32_t w = static_cast<std::uint32_t>(width);
    const std::uint32_t h = static_cast<std::uint32_t>(height);
    const std::uint32_t cells = w * h;

    // Every grid edge once, named by its cell and direction: 2 * cell joins
    // the cell to its right neighbour, 2 * cell + 1 to the one below.
    std::vector<std::uint64_t> candidates;
    candidates.reserve(2 * static_cast<std::size_t>(cells));
    for (std::uint32_t cell = 0; cell < cells; ++cell) {
        // The last column has no right neighbour: at width 4, cell 3 would otherwise be joined to
        // cell 4, the start of the next row.
        if (cell % w + 1 < w)
            candidates.push_back(2 * std::uint64_t{cell});
        if (cell / w + 1 < h)
            candidates.push_back(2 * std::uint64_t{cell} + 1);
    }
    Random random(seed);
    random.Shuffle(candidates);

    // Kruskal over the shuffled edges: keep those that join two components.
    // The rejected ones, still in random order, supply the extra edges.
    const std::size_t extra = cells / 50;
    std::vector<std::uint64_t> chosen;
    // A spanning tree has exactly cells - 1 edges. Mazes under 50 cells get no extras, and a
    // single row or column has no rejected edges to take.
    chosen.reserve(cells - 1 + extra);
    std::size_t extraTaken = 0;
    Components components(cells);
    for (const std::uint64_t id : candidates) {
        const std::uint32_t a = static_cast<std::uint32_t>(id / 2);
        // At width 4, id 13 is cell 6 and its lower neighbour 10, so (2, 1) to (2, 2).
        const std::uint32_t b = id % 2 ? a + w : a + 1;
        if (components.Join(a, b))
            chosen.push_back(id);
        else if (extraTaken < extra) {
            chosen.push_back(id);
            ++extraTaken;
        }
    }
    candidates = {};
    // An extra edge follows the edges it closes a loop with, so without this second shuffle the
    // order would lean towards extras at the end.
    random.Shuffle(chosen);

    maze.Edges.reserve(chosen.size());
    for (const std::uint64_t id : chosen) {
        const std::uint32_t a = static_cast<std::uint32_t>(id / 2);
        const std::uint32_t b = id % 2 ? a + w : a + 1;
        MazeEdge e{static_cast<std::int32_t>(a % w), static_cast<std::int32_t>(a / w),
                   static_cast<std::int32_t>(b % w), static_cast<std::int32_t>(b / w)};
        if (random.Next() & 1) {  // either end may come first
            std::swap(e.X1, e.X2);
            std::swap(e.Y1, e.Y2);
        }
        maze.Edges.push_back(e);
    }
    return maze;
}

void SortEdges(Maze& maze)
{
    const auto line = [&maze](std::int32_t x, std::int32_t y) { return std::int64_t{y} * maze.Width + x; };
    std::sort(maze.Edges.begin(), maze.Edges.end(), [&line](const MazeEdge& a, const MazeEdge& b) {
        return std::make_tuple(line(a.X1, a.Y1), line(a.X2, a.Y2)) < std::make_tuple(line(b.X1, b.Y1), line(b.X2, b.Y2));
    });
}

void ShuffleEdges(Maze& maze, std::uint64_t seed)
{
    // Sorting first makes the result independent of the order the edges came in.
    SortEdges(maze);
    Random random(seed);
    random.Shuffle(maze.Edges);
}

namespace {

void AppendNumber(std::string& out, std::int32_t number)
{
    // The longest 32-bit number, -2147483648, takes 11 characters, so the conversion cannot run
    // out of room.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, result.ptr);
}

// Hands the text to the file once it has grown past a block.
bool FlushIfFull(std::string& text, std::FILE* out, bool force = false)
{
    if (!force && text.size() < (1u << 20))
        return true;
    const bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // Cleared after a failed write too, so the text does not keep growing.
    text.clear();
    return ok;
}

}  // namespace

bool WriteMaze(const Maze& maze, std::FILE* out)
{
    std::string text;
    // The 64 spare bytes hold the one line that may take the text past a block, so it need not
    // reallocate.
    text.reserve((1u << 20) + 64);
    bool ok = true;
    for (std::int32_t y = 0; y < maze.Height; ++y) {
        for (std::int32_t x = 0; x < maze.Width; ++x) {
            if (x == 0 && y == 0)
                text += "START ";
            else if (x == maze.Width - 1 && y == maze.Height - 1)
                text += "FINISH ";
            else
                text += "NODE ";
            AppendNumber(text, x);
            text += ' ';
            AppendNumber(text, y);
            text += " \n";
            // FlushIfFull stands left of && so that it still runs after an earlier failure, while
            // ok stays false.
            ok = FlushIfFull(text, out) && ok;
        }
    }
    for (const MazeEdge& e : maze.Edges) {
        text += "CONNECTOR ";
        AppendNumber(text, e.X1);
        text += ' ';
        AppendNumber(text, e.Y1);
        text += ' ';
        AppendNumber(text, e.X2);
        text += ' ';
        AppendNumber(text, e.Y2);
        text += '\n';
        ok = FlushIfFull(text, out) && ok;
    }
    return FlushIfFull(text, out, true) && ok;
}
