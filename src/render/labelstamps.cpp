#include "labelstamps.h"

#include "lookandfeel.h"

#include <QPainter>

namespace {

constexpr int WidestStamp = 2048;  // pixels
constexpr int MostStamps = 16384;

}  // namespace

const LabelStamp* LabelStamps::Find(const QString& text, const LabelMetrics& metrics)
{
    const auto it = Stamps.constFind(text);
    if (it != Stamps.constEnd())
        return &*it;
    if (text.size() > WidestStamp / 2)
        return nullptr;
    LabelStamp stamp = Make(text, metrics);
    if (stamp.Width > WidestStamp)
        return nullptr;
    if (Stamps.size() >= MostStamps)
        Stamps.clear();
    return &*Stamps.insert(text, std::move(stamp));
}

const LabelPieces& LabelStamps::Pieces(const QString& text, const LabelMetrics& metrics)
{
    constexpr std::size_t MostLongLabels = 8;
    for (const auto& [known, pieces] : Long)
        if (known == text)
            return pieces;
    if (Long.size() >= MostLongLabels)
        Long.erase(Long.begin());
    Long.emplace_back(text, LabelPieces(text, metrics));
    return Long.back().second;
}

LabelStamp LabelStamps::Make(const QString& text, const LabelMetrics& metrics)
{
    LabelStamp stamp;
    stamp.Width = metrics.Advance(text);
    if (stamp.Width > WidestStamp)
        return stamp;
    // The text as NodePainter draws it: its region is the box and the glyphs' overhang.
    const int spill = metrics.Overhang();
    const QSize size(stamp.Width + 2 * spill, metrics.Height() + 2 * spill);
    if (Scratch.width() < size.width() || Scratch.height() < size.height())
        Scratch = QImage(size.expandedTo(Scratch.size()), QImage::Format_ARGB32_Premultiplied);
    Scratch.fill(Qt::transparent);
    {
        QPainter painter(&Scratch);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
        painter.setFont(metrics.Font());
        painter.setPen(QColor::fromRgb(CanvasColor::Text));
        painter.drawText(QPoint(spill, spill + metrics.Ascent()), text);
    }
    stamp.Stampable = true;
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(Scratch.constScanLine(y));
        for (int x = 0; x < size.width();) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            if (row[x] != CanvasColor::Text) {  // a blended or coloured glyph pixel
                stamp.Stampable = false;
                stamp.Runs.clear();
                return stamp;
            }
            int end = x;
            while (end < size.width() && row[end] == CanvasColor::Text)
                ++end;
            stamp.Runs.push_back({x - spill, y - spill, end - x});
            x = end;
        }
    }
    return stamp;
}
