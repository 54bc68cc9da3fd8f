// make_maze W H OUT.grf [SEED] [--edges=file|--edges=shuffled:SEED]: writes a
// random W x H maze as a graph file. The same arguments always give the same
// file.
#include "maze.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Accepts text only if all of it is one decimal number from low to high. An overflow shows up in
// errno, empty text leaves end at text, and "12x" leaves end on the x. value is written even when
// the result is false.
bool ParseNumber(const char* text, long long low, long long high, long long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

int Usage()
{
    std::fprintf(stderr, "usage: make_maze W H OUT.grf [SEED] [--edges=file | --edges=shuffled:SEED]\n"
                         "  writes a W x H maze (a vertex on every cell, START top-left,\n"
                         "  FINISH bottom-right); SEED (default 1) picks the maze. The edge\n"
                         "  lines come in the random order they were made in, or with\n"
                         "  --edges=file in the order of their ends' vertex lines, or with\n"
                         "  --edges=shuffled:SEED in that order shuffled by their own SEED\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    enum class Order { Made, File, Shuffled } order = Order::Made;
    long long shuffleSeed = 0;
    const char* args[4];
    int count = 0;
    // Options may stand anywhere among the positional arguments, and the last --edges given
    // decides the order. Refusing a fifth positional argument also keeps count inside args.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--edges=file") {
            order = Order::File;
        } else if (arg.rfind("--edges=shuffled:", 0) == 0) {
            order = Order::Shuffled;
            if (!ParseNumber(argv[i] + std::strlen("--edges=shuffled:"), 0, 0x7FFFFFFFFFFFFFFFll, shuffleSeed)) {
                std::fprintf(stderr, "make_maze: the shuffle's SEED must be a number\n");
                return Usage();
            }
        } else if (arg.rfind("--", 0) == 0 || count == 4) {
            return Usage();
        } else {
            args[count++] = argv[i];
        }
    }
    if (count < 3)
        return Usage();
    long long width = 0, height = 0, seed = 1;
    // Each side is held to 2^30 before the two are multiplied, so the product is at most 2^60 and
    // cannot overflow a long long. A 1 x 1 maze is refused, since START and FINISH would need the
    // same cell.
    if (!ParseNumber(args[0], 1, 1 << 30, width) || !ParseNumber(args[1], 1, 1 << 30, height) ||
        width * height < 2 || width * height > (1ll << 30) ||
        (count == 4 && !ParseNumber(args[3], 0, 0x7FFFFFFFFFFFFFFFll, seed))) {
        std::fprintf(stderr, "make_maze: W and H must be positive, W x H from 2 to 2^30, SEED a number\n");
        return Usage();
    }

    Maze maze = MakeMaze(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
                         static_cast<std::uint64_t>(seed));
    if (order == Order::File)
        SortEdges(maze);
    else if (order == Order::Shuffled)
        ShuffleEdges(maze, static_cast<std::uint64_t>(shuffleSeed));
    // Opened only after the arguments have passed and the maze is built, so a usage error leaves
    // an existing file untouched.
    std::FILE* out = std::fopen(args[2], "wb");
    if (!out) {
        std::fprintf(stderr, "make_maze: cannot create %s: %s\n", args[2], std::strerror(errno));
        return 1;
    }
    const bool written = WriteMaze(maze, out);
    // fclose comes first in the test so that it runs even after a failed write. It can fail itself
    // when it writes out buffered data, and a partial file is removed either way.
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "make_maze: cannot write %s\n", args[2]);
        std::remove(args[2]);
        return 1;
    }
    return 0;
}
