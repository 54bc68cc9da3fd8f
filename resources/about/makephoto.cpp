// Makes the About box's photograph and its crop rectangle.
//
//   lintara-makephoto OUTDIR    writes OUTDIR/photo.jpg and OUTDIR/coords.bin
//
// The photograph (636 x 265, baseline JFIF, three components, 2x2 chroma
// subsampling) is a maze searched breadth-first from a start vertex: every
// corridor cell is painted with the colour of the level at which the search
// reached it, darker bands mark every sixth level, and the shortest path to
// the end vertex runs over it as a green line. The start vertex sits in the
// middle of the crop rectangle written to coords.bin (four little-endian
// 32-bit integers: left, top, right, bottom), so the About box's 57 x 73
// grey crop shows a white vertex with its ring and core, the path leaving it
// and the corridors around.
//
// The output is the same on every run: the maze comes from a fixed-seed
// generator of our own, and the quality is the one whose file comes closest
// to 70,400 bytes.
//
// Build and run: cmake --build BUILD --target lintara-makephoto, then
//   BUILD/src/ui/lintara-makephoto resources/about
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h> // needs size_t and FILE first

namespace {

constexpr int Width = 636;
constexpr int Height = 265;
constexpr int Cols = 53;
constexpr int Rows = 22;
constexpr double CellW = double(Width) / Cols;
constexpr double CellH = double(Height) / Rows;
constexpr int StartCol = 15, StartRow = 8;
constexpr int EndCol = 49, EndRow = 17;
// The crop rectangle; Right and Bottom lie just outside it.
constexpr std::int32_t CropLeft = 156, CropTop = 65, CropRight = 215, CropBottom = 137;
// The part of the crop that the About box shows (57 x 72 of the 59 x 72).
constexpr double BadgeX = CropLeft + 57 / 2.0, BadgeY = CropTop + 72 / 2.0;
constexpr double EndX = (EndCol + 0.5) * CellW, EndY = (EndRow + 0.5) * CellH;
constexpr std::size_t TargetSize = 70400;

struct Rgb {
    double R, G, B;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t}; }
Rgb Hex(unsigned v) { return {double(v >> 16), double((v >> 8) & 0xff), double(v & 0xff)}; }

// SplitMix64: small, fixed, identical everywhere.
struct Random {
    std::uint64_t State;
    std::uint64_t Next()
    {
        std::uint64_t z = (State += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int Below(int n) { return int(Next() % std::uint64_t(n)); }
};

struct Maze {
    // Wall on the right of / below each cell.
    std::vector<bool> Right = std::vector<bool>(Cols * Rows, true);
    std::vector<bool> Down = std::vector<bool>(Cols * Rows, true);
    std::vector<int> Level = std::vector<int>(Cols * Rows, -1);
    std::vector<int> Path; // cell indices, start first
    int MaxLevel = 0;

    static int Index(int c, int r) { return r * Cols + c; }
    bool Open(int c, int r, int dc, int dr) const
    {
        const int nc = c + dc, nr = r + dr;
        if (nc < 0 || nr < 0 || nc >= Cols || nr >= Rows)
            return false;
        if (dc == 1) return !Right[Index(c, r)];
        if (dc == -1) return !Right[Index(nc, nr)];
        if (dr == 1) return !Down[Index(c, r)];
        return !Down[Index(nc, nr)];
    }
};

const int Dc[4] = {1, 0, -1, 0};
const int Dr[4] = {0, 1, 0, -1};

void Carve(Maze& m, int c, int r, int d)
{
    const int nc = c + Dc[d], nr = r + Dr[d];
    if (d == 0) m.Right[Maze::Index(c, r)] = false;
    if (d == 2) m.Right[Maze::Index(nc, nr)] = false;
    if (d == 1) m.Down[Maze::Index(c, r)] = false;
    if (d == 3) m.Down[Maze::Index(nc, nr)] = false;
}

Maze MakeMaze()
{
    Maze m;
    Random rnd{20260611};
    // Depth-first carving: long winding corridors.
    std::vector<bool> seen(Cols * Rows, false);
    std::vector<int> stack{Maze::Index(StartCol, StartRow)};
    seen[stack.back()] = true;
    while (!stack.empty()) {
        const int c = stack.back() % Cols, r = stack.back() / Cols;
        int choices[4], n = 0;
        for (int d = 0; d < 4; ++d) {
            const int nc = c + Dc[d], nr = r + Dr[d];
            if (nc >= 0 && nr >= 0 && nc < Cols && nr < Rows && !seen[Maze::Index(nc, nr)])
                choices[n++] = d;
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const int d = choices[rnd.Below(n)];
        Carve(m, c, r, d);
        stack.push_back(Maze::Index(c + Dc[d], r + Dr[d]));
        seen[stack.back()] = true;
    }
    // Some loops, so that the search has equal paths to choose between.
    for (int i = 0; i < Cols * Rows / 4; ++i) {
        const int c = rnd.Below(Cols - 1), r = rnd.Below(Rows - 1);
        Carve(m, c, r, rnd.Below(2));
    }
    // A small square around the start, under its vertex: the search leaves
    // it in every direction.
    for (int c = StartCol - 1; c <= StartCol + 1; ++c)
        for (int r = StartRow - 1; r <= StartRow + 1; ++r) {
            if (c < StartCol + 1)
                Carve(m, c, r, 0);
            if (r < StartRow + 1)
                Carve(m, c, r, 1);
        }
    // Breadth-first levels from the start, and the path back from the end.
    std::vector<int> from(Cols * Rows, -1), queue{Maze::Index(StartCol, StartRow)};
    m.Level[queue[0]] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int c = queue[head] % Cols, r = queue[head] / Cols;
        for (int d = 0; d < 4; ++d) {
            if (!m.Open(c, r, Dc[d], Dr[d]))
                continue;
            const int next = Maze::Index(c + Dc[d], r + Dr[d]);
            if (m.Level[next] >= 0)
                continue;
            m.Level[next] = m.Level[queue[head]] + 1;
            m.MaxLevel = std::max(m.MaxLevel, m.Level[next]);
            from[next] = queue[head];
            queue.push_back(next);
        }
    }
    for (int at = Maze::Index(EndCol, EndRow); at >= 0; at = from[at])
        m.Path.insert(m.Path.begin(), at);
    return m;
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double vx = bx - ax, vy = by - ay;
    const double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? ((px - ax) * vx + (py - ay) * vy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
}

Rgb LevelColour(int level, int maxLevel)
{
    static const Rgb stops[] = {Hex(0xfff1a8), Hex(0xffc47e), Hex(0xf7929f), Hex(0xc497e4),
                                Hex(0x86aef2), Hex(0x74d3d0)};
    const double t = double(level) / std::max(1, maxLevel) * 5.0;
    const int i = std::min(4, int(t));
    Rgb c = Mix(stops[i], stops[i + 1], t - i);
    if ((level / 6) % 2 == 1)
        c = Mix(c, Hex(0x5a4a78), 0.10);
    return c;
}

struct Painter {
    const Maze& M;
    std::vector<std::vector<int>> PathSegs; // per cell: indices into M.Path of segments touching it

    explicit Painter(const Maze& m) : M(m), PathSegs(Cols * Rows)
    {
        for (std::size_t i = 0; i + 1 < m.Path.size(); ++i) {
            PathSegs[m.Path[i]].push_back(int(i));
            PathSegs[m.Path[i + 1]].push_back(int(i));
        }
    }

    static double CentreX(int cell) { return (cell % Cols + 0.5) * CellW; }
    static double CentreY(int cell) { return (cell / Cols + 0.5) * CellH; }

    // Distance to the nearest wall near cell (c, r).
    double WallDistance(double x, double y, int c, int r) const
    {
        double best = 1e9;
        for (int cc = c - 1; cc <= c + 1; ++cc)
            for (int rr = r - 1; rr <= r + 1; ++rr) {
                if (cc < -1 || rr < -1 || cc >= Cols || rr >= Rows)
                    continue;
                const double x1 = (cc + 1) * CellW, y1 = (rr + 1) * CellH;
                const double x0 = cc * CellW, y0 = rr * CellH;
                // The right wall of (cc, rr); the maze's outer edge counts as wall.
                if (rr >= 0 && (cc < 0 || cc == Cols - 1 || M.Right[Maze::Index(cc, rr)]))
                    best = std::min(best, SegmentDistance(x, y, x1, y0, x1, y1));
                if (cc >= 0 && (rr < 0 || rr == Rows - 1 || M.Down[Maze::Index(cc, rr)]))
                    best = std::min(best, SegmentDistance(x, y, x0, y1, x1, y1));
            }
        return best;
    }

    double PathDistance(double x, double y, int c, int r) const
    {
        double best = 1e9;
        for (int cc = std::max(0, c - 1); cc <= std::min(Cols - 1, c + 1); ++cc)
            for (int rr = std::max(0, r - 1); rr <= std::min(Rows - 1, r + 1); ++rr)
                for (int s : PathSegs[Maze::Index(cc, rr)]) {
                    const int a = M.Path[s], b = M.Path[s + 1];
                    best = std::min(best, SegmentDistance(x, y, CentreX(a), CentreY(a), CentreX(b), CentreY(b)));
                }
        return best;
    }

    // A vertex: white disc, green ring, green core; a soft shadow below.
    static bool Vertex(Rgb& out, double x, double y, double cx, double cy, double radius, bool ringedCore)
    {
        const double d = std::hypot(x - cx, y - cy);
        const double shadow = std::hypot(x - cx - 1.5, y - cy - 2.0);
        if (d > radius + 0.01) {
            if (shadow < radius + 2.5)
                out = Mix(out, Hex(0x1d2738), 0.45 * std::clamp((radius + 2.5 - shadow) / 3.0, 0.0, 1.0));
            return false;
        }
        const double ring = radius * 0.22;
        if (d > radius - ring)
            out = Hex(0x0b5d1e);
        else if (d > radius * 0.42)
            out = Mix(Hex(0xffffff), Hex(0xe8f3e6), (d - radius * 0.42) / (radius * 0.36));
        else if (ringedCore && d < radius * 0.2)
            out = Hex(0xffffff);
        else
            out = Hex(0x11962c);
        return true;
    }

    Rgb Sample(double x, double y) const
    {
        const int c = std::clamp(int(x / CellW), 0, Cols - 1);
        const int r = std::clamp(int(y / CellH), 0, Rows - 1);
        Rgb out = LevelColour(M.Level[Maze::Index(c, r)], M.MaxLevel);
        // Soft light from the upper left.
        const double light = 1.04 - 0.10 * (x / Width) - 0.06 * (y / Height);
        out = {out.R * light, out.G * light, out.B * light};
        const double p = PathDistance(x, y, c, r);
        if (p < 2.6)
            out = Hex(0x138a2a);
        else if (p < 3.8)
            out = Hex(0xffffff);
        if (WallDistance(x, y, c, r) < 1.35)
            out = Hex(0x22324a);
        Vertex(out, x, y, BadgeX, BadgeY, 19.0, false);
        Vertex(out, x, y, EndX, EndY, 13.0, true);
        return out;
    }
};

std::vector<unsigned char> Render(const Maze& m)
{
    const Painter painter(m);
    constexpr int Sub = 4;
    std::vector<unsigned char> rgb(std::size_t(Width) * Height * 3);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            Rgb sum{0, 0, 0};
            for (int j = 0; j < Sub; ++j)
                for (int i = 0; i < Sub; ++i) {
                    const Rgb s = painter.Sample(x + (i + 0.5) / Sub, y + (j + 0.5) / Sub);
                    sum = {sum.R + s.R, sum.G + s.G, sum.B + s.B};
                }
            unsigned char* px = &rgb[(std::size_t(y) * Width + x) * 3];
            px[0] = (unsigned char)std::clamp(std::lround(sum.R / (Sub * Sub)), 0L, 255L);
            px[1] = (unsigned char)std::clamp(std::lround(sum.G / (Sub * Sub)), 0L, 255L);
            px[2] = (unsigned char)std::clamp(std::lround(sum.B / (Sub * Sub)), 0L, 255L);
        }
    return rgb;
}

std::vector<unsigned char> Encode(const std::vector<unsigned char>& rgb, int quality)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err); // a failure here ends this tool, which is fine
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = Width;
    cinfo.image_height = Height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo); // JFIF, YCbCr, 2x2 luma sampling, baseline Huffman
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.density_unit = 1;
    cinfo.X_density = cinfo.Y_density = 96;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(&rgb[std::size_t(cinfo.next_scanline) * Width * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<unsigned char> out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

bool WriteFile(const std::string& name, const void* data, std::size_t size)
{
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const Maze maze = MakeMaze();
    const std::vector<unsigned char> rgb = Render(maze);

    std::vector<unsigned char> best;
    int bestQuality = 0;
    for (int q = 50; q <= 98; ++q) {
        std::vector<unsigned char> jpeg = Encode(rgb, q);
        const auto miss = [](std::size_t n) { return n > TargetSize ? n - TargetSize : TargetSize - n; };
        if (best.empty() || miss(jpeg.size()) < miss(best.size())) {
            best = std::move(jpeg);
            bestQuality = q;
        }
    }

    unsigned char coords[16];
    const std::int32_t values[4] = {CropLeft, CropTop, CropRight, CropBottom};
    for (int i = 0; i < 4; ++i)
        for (int b = 0; b < 4; ++b)
            coords[i * 4 + b] = (unsigned char)((std::uint32_t(values[i]) >> (8 * b)) & 0xff);

    if (!WriteFile(dir + "/photo.jpg", best.data(), best.size()) || !WriteFile(dir + "/coords.bin", coords, 16)) {
        std::fprintf(stderr, "cannot write into %s\n", dir.c_str());
        return 1;
    }
    std::printf("photo.jpg: %zu bytes, quality %d, path of %zu cells, %d levels\n", best.size(), bestQuality,
                maze.Path.size(), maze.MaxLevel + 1);
    return 0;
}
