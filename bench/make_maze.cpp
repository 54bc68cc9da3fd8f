// make_maze W H OUT.grf [SEED]: writes a random W x H maze as a graph file.
// The same arguments always give the same file.
#include "maze.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool ParseNumber(const char* text, long long low, long long high, long long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

int Usage()
{
    std::fprintf(stderr, "usage: make_maze W H OUT.grf [SEED]\n"
                         "  writes a W x H maze (a vertex on every cell, START top-left,\n"
                         "  FINISH bottom-right); SEED (default 1) picks the maze\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5)
        return Usage();
    long long width = 0, height = 0, seed = 1;
    if (!ParseNumber(argv[1], 1, 1 << 30, width) || !ParseNumber(argv[2], 1, 1 << 30, height) ||
        width * height < 2 || width * height > (1ll << 30) ||
        (argc == 5 && !ParseNumber(argv[4], 0, 0x7FFFFFFFFFFFFFFFll, seed))) {
        std::fprintf(stderr, "make_maze: W and H must be positive, W x H from 2 to 2^30, SEED a number\n");
        return Usage();
    }

    const Maze maze = MakeMaze(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
                               static_cast<std::uint64_t>(seed));
    std::FILE* out = std::fopen(argv[3], "wb");
    if (!out) {
        std::fprintf(stderr, "make_maze: cannot create %s: %s\n", argv[3], std::strerror(errno));
        return 1;
    }
    const bool written = WriteMaze(maze, out);
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "make_maze: cannot write %s\n", argv[3]);
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
