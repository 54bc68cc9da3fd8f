// Vertex labels: "role name level" joined by single blanks, written on a
// white box at the top-left corner of the vertex's cell.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <array>
#include <cstdint>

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
    int Width(const QString& text) const { return Metrics.horizontalAdvance(text); }
    // How far glyphs may reach past their box on any side.
    int Overhang() const { return Spill; }
    // At least the width of the label's box, found without laying out the
    // text when the label is printable ASCII.
    std::int64_t WidthBound(const ZGraph& graph, const ZNode& node) const;

private:
    QFont Requested;
    QFont DrawFont;
    QFontMetrics Metrics;
    int BoxHeight = 0;
    int BaseLine = 0;
    int Blank = 0;
    int Spill = 0;
    std::array<int, 128> AsciiWidth{};  // advance of each printable character, plus one for kerning
};
