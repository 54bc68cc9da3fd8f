/*
 * Keeps two caches for label drawing: pixel runs of ordinary texts and laid-out pieces of very
 * long ones. Find looks a text up and has Make render and scan it on a miss; LongLabelOf keeps a
 * handful of vertices' labels. Stamps are keyed by text alone, so Clear must be called before
 * metrics of another font are used. Results point into the containers and last only until a later
 * call changes them.
 */
#include "labelstamps.h"

#include "graph.h"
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
    // Turns away texts above 1024 characters before any layout; the width test below catches the
    // rest.
    if (text.size() > WidestStamp / 2)
        return nullptr;
    LabelStamp stamp = Make(text, metrics);
    if (stamp.Width > WidestStamp)
        return nullptr;
    // A full table is emptied as a whole, which also ends the life of stamps returned earlier.
    if (Stamps.size() >= MostStamps)
        Stamps.clear();
    // Unstampable texts are kept too, so that they are rendered and scanned just once while the
    // table lasts.
    return &*Stamps.insert(text, std::move(stamp));
}

const LabelStamps::LongLabel& LabelStamps::LongLabelOf(const ZGraph& graph, const ZNode& node,
                                                       const LabelMetrics& metrics)
{
    constexpr std::size_t MostLongLabels = 8;
    // Entries hold bare pointers to vertices and names, which may not outlive a change of the
    // graph.
    if (LongRevision != graph.Revision()) {
        Long.clear();
        LongRevision = graph.Revision();
    }
    const std::string_view name = node.NameBytes();
    const char* role = LabelRole(graph, node);
    // Compares the name's address and size, not its bytes, so a repaint need not read megabytes.
    for (const LongLabel& known : Long)
        if (known.Node == &node && known.Name == name.data() && known.Size == name.size() && known.Role == role &&
            known.Tag == node.Tag)
            return known;
    // Drops the entry made first, even if it was used last.
    if (Long.size() >= MostLongLabels)
        Long.erase(Long.begin());
    QString text = LabelText(graph, node);
    LabelPieces pieces(text, metrics);
    Long.push_back(LongLabel{&node, name.data(), name.size(), role, node.Tag, std::move(text), std::move(pieces)});
    return Long.back();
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
    // Scratch only grows, so it may be larger than this text needs; the scan below keeps to size.
    if (Scratch.width() < size.width() || Scratch.height() < size.height())
        Scratch = QImage(size.expandedTo(Scratch.size()), QImage::Format_ARGB32_Premultiplied);
    Scratch.fill(Qt::transparent);
    {
        // The painter must be closed before the pixels are read, hence the block.
        QPainter painter(&Scratch);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
        painter.setFont(metrics.Font());
        painter.setPen(QColor::fromRgb(CanvasColor::Text));
        painter.drawText(QPoint(spill, spill + metrics.Ascent()), text);
    }
    // Cuts each row into runs relative to the box's corner: with a spill of 14, text pixels in
    // columns 20 to 22 become X 6, Length 3. Overhanging glyphs give negative positions.
    stamp.Stampable = true;
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(Scratch.constScanLine(y));
        for (int x = 0; x < size.width();) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            // One such pixel discards all runs; Width stays valid, and the caller draws the text
            // itself.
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
