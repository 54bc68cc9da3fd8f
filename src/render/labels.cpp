#include "labels.h"

#include "graph.h"

#include <algorithm>

const char* LabelRole(const ZGraph& graph, const ZNode& node)
{
    if (&node == graph.StartNode)
        return "START";
    if (&node == graph.EndNode)
        return "FINISH";
    return "";
}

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

LabelMetrics::LabelMetrics(const QFont& font)
    : Requested(font), DrawFont(WithoutAntialiasing(font)), Metrics(DrawFont)
{
    BoxHeight = Metrics.height();
    BaseLine = Metrics.ascent();
    Blank = Metrics.horizontalAdvance(QStringLiteral("  "));
    Spill = std::max(BoxHeight, Metrics.maxWidth());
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
        std::int64_t level = node.Tag;
        if (level < 0) {
            width += AsciiWidth['-'];
            level = -level;
        }
        for (; level > 0; level /= 10)
            width += AsciiWidth['0' + level % 10];
    }
    for (const char byte : node.NameBytes()) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c < 0x20 || c >= 0x7f)  // not printable ASCII: lay the text out
            return std::max<std::int64_t>(Metrics.horizontalAdvance(LabelText(graph, node)), 0);
        width += AsciiWidth[c];
    }
    return width;
}
