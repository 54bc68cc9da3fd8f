// Vertex labels: "role name level" joined by single blanks, written on a
// white box at the top-left corner of the vertex's cell.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class ZGraph;
class ZNode;

// "START" for the start vertex, "FINISH" for the end vertex, else empty.
const char* LabelRole(const ZGraph& graph, const ZNode& node);
// The label "%s %s %s" of role, name (UTF-8, invalid bytes shown as U+FFFD)
// and level (the Tag in decimal when it is not 0), without a length limit.
QString LabelText(const ZGraph& graph, const ZNode& node);
// True when the label is just the two blanks: an ordinary unnamed vertex
// that no search has reached.
bool IsBlankLabel(const ZGraph& graph, const ZNode& node);

// What drawing and culling need to know about labels in one font.
class LabelMetrics {
public:
    explicit LabelMetrics(const QFont& font);

    // The font as labels are drawn: the given one without antialiasing.
    const QFont& Font() const { return DrawFont; }
    bool Matches(const QFont& font) const { return font == Requested; }

    int Height() const { return BoxHeight; }
    int Ascent() const { return BaseLine; }
    int BlankWidth() const { return Blank; }
    // The width of the text's box; a long text is measured in pieces.
    std::int64_t Width(const QString& text) const;
    // The advance of a short text (at most a piece).
    int Advance(const QString& text) const { return Metrics.horizontalAdvance(text); }
    // How far glyphs may reach past their box on any side.
    int Overhang() const { return Spill; }
    // At least the width of the label's box, found without laying out the
    // text when the label is printable ASCII.
    std::int64_t WidthBound(const ZGraph& graph, const ZNode& node) const;

private:
    std::int64_t LongNameBound(std::size_t bytes) const;

    QFont Requested;
    QFont DrawFont;
    QFontMetrics Metrics;
    int BoxHeight = 0;
    int BaseLine = 0;
    int Blank = 0;
    int Spill = 0;
    std::array<int, 128> AsciiWidth{};  // advance of each printable character, plus one for kerning
};

// A label longer than LongLabel characters (names of megabytes), cut into
// pieces of about PieceLength characters that are measured and drawn one by
// one: Qt lays out no text wider than 2^25 pixels, and laying out megabytes
// on every repaint would cost seconds. A repaint draws only the pieces in
// view. Pieces end after a blank where one is near, so that a cut rarely
// falls between two letters that the font would kern.
class LabelPieces {
public:
    static constexpr int LongLabel = 4096;
    static constexpr int PieceLength = 1024;

    LabelPieces(const QString& text, const LabelMetrics& metrics);

    std::int64_t Width() const { return Offsets.back(); }
    // Calls draw(start, length, x) for each piece that reaches into the
    // pixels left..right, counted from the label's left edge.
    template <class Draw>
    void ForPiecesIn(std::int64_t left, std::int64_t right, Draw&& draw) const
    {
        std::size_t i = static_cast<std::size_t>(std::upper_bound(Offsets.begin(), Offsets.end(), left) - Offsets.begin());
        for (i = i > 0 ? i - 1 : 0; i + 1 < Offsets.size() && Offsets[i] <= right; ++i)
            draw(Starts[i], Starts[i + 1] - Starts[i], Offsets[i]);
    }

private:
    std::vector<int> Starts;              // of each piece in the text, then the text's length
    std::vector<std::int64_t> Offsets;    // of each piece from the label's left edge, then the width
};
