/*
 * Builds the text of vertex labels and measures it, exactly or as an upper bound. LabelMetrics
 * tabulates one font's widths on construction, so that WidthBound can add up characters without
 * laying text out. Width hands a text above LongLabel to LabelPieces, which in turn measures each
 * piece through Advance and so never comes back to Width.
 */
#include "labels.h"

#include "graph.h"

#include <algorithm>
#include <cstring>

const char* LabelRole(const ZGraph& graph, const ZNode& node)
{
    // Vertices are compared by address. One that is both start and end gets "START", as this test
    // comes first.
    if (&node == graph.StartNode)
        return "START";
    if (&node == graph.EndNode)
        return "FINISH";
    return "";
}

// Both blanks stay even when the parts around them are empty: start vertex "A" at level 3 gives
// "START A 3", an unnamed, unreached one gives two blanks.
QString LabelText(const ZGraph& graph, const ZNode& node)
{
    QString text = QString::fromLatin1(LabelRole(graph, node));
    text += QLatin1Char(' ');
    const std::string_view name = node.NameBytes();
    text += QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    text += QLatin1Char(' ');
    if (node.Tag != 0)
        text += QString::number(node.Tag);
    return text;
}

bool IsBlankLabel(const ZGraph& graph, const ZNode& node)
{
    // Must agree with LabelText: callers take BlankWidth for such a vertex without building its
    // text.
    return node.Tag == 0 && !node.GetName() && &node != graph.StartNode && &node != graph.EndNode;
}

namespace {

QFont WithoutAntialiasing(const QFont& font)
{
    QFont f(font);
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoAntialias));
    return f;
}

}  // namespace

// Metrics is built from DrawFont, so the class must keep declaring DrawFont before it.
LabelMetrics::LabelMetrics(const QFont& font)
    : Requested(font), DrawFont(WithoutAntialiasing(font)), Metrics(DrawFont)
{
    BoxHeight = Metrics.height();
    BaseLine = Metrics.ascent();
    Blank = Metrics.horizontalAdvance(QStringLiteral("  "));
    Spill = std::max(BoxHeight, Metrics.maxWidth());
    // Entries outside 0x20..0x7e stay 0, so WidthBound must not count such characters with this
    // table.
    for (int c = 0x20; c < 0x7f; ++c)
        AsciiWidth[c] = Metrics.horizontalAdvance(QChar(c)) + 1;
}

std::int64_t LabelMetrics::WidthBound(const ZGraph& graph, const ZNode& node) const
{
    if (IsBlankLabel(graph, node))
        return Blank;
    std::int64_t width = 2 * AsciiWidth[' '];
    for (const char* p = LabelRole(graph, node); *p; ++p)
        width += AsciiWidth[static_cast<unsigned char>(*p)];
    if (node.Tag != 0) {
        // Widened to 64 bits first, so that negating the lowest 32-bit level cannot overflow.
        std::int64_t level = node.Tag;
        if (level < 0) {
            width += AsciiWidth['-'];
            level = -level;
        }
        for (; level > 0; level /= 10)
            width += AsciiWidth['0' + level % 10];
    }
    {
        const std::string_view name = node.NameBytes();
        for (const char byte : name) {
            const unsigned char c = static_cast<unsigned char>(byte);
            // The long case counts every byte of the name, including those already added; the
            // result is larger but still a bound. The short case drops the sum and returns the
            // measured width.
            if (c < 0x20 || c >= 0x7f) {  // not printable ASCII: lay the text out, unless it is long
                if (name.size() > LabelPieces::LongLabel)
                    return width + LongNameBound(name.size());
                return std::max<std::int64_t>(Width(LabelText(graph, node)), 0);
            }
            width += AsciiWidth[c];
        }
    }
    return width;
}

std::int64_t LabelMetrics::LongNameBound(std::size_t bytes) const
{
    // A character has at least one byte; no glyph, even one of a fallback
    // font, is wider than two of the widest of this font.
    return static_cast<std::int64_t>(bytes) * 2 * std::max(Metrics.maxWidth(), 1);
}

std::int64_t LabelMetrics::Width(const QString& text) const
{
    if (text.size() <= LabelPieces::LongLabel)
        return Metrics.horizontalAdvance(text);
    return LabelPieces(text, *this).Width();
}

LabelPieces::LabelPieces(const QString& text, const LabelMetrics& metrics)
{
    const int size = static_cast<int>(text.size());
    std::int64_t x = 0;
    for (int start = 0; start < size;) {
        int end = std::min(start + PieceLength, size);
        if (end < size) {
            // Looks for a blank among the piece's last 32 characters. A cut there keeps the blank
            // in this piece, which still has at least 993 characters, so the loop moves on.
            int blank = end - 1;
            while (blank > end - 32 && text.at(blank) != QLatin1Char(' '))
                --blank;
            // Without a blank, a surrogate pair at the cut goes whole to the next piece.
            if (text.at(blank) == QLatin1Char(' '))
                end = blank + 1;
            else if (text.at(end - 1).isHighSurrogate())
                --end;
        }
        Starts.push_back(start);
        Offsets.push_back(x);
        x += metrics.Advance(text.mid(start, end - start));
        start = end;
    }
    // The closing entry gives the last piece its length and Width its value; an empty text has
    // only this entry, with width 0.
    Starts.push_back(size);
    Offsets.push_back(x);
}
