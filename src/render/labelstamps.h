// Label text drawn once and kept as runs of text-coloured pixels, so that a
// repaint writes known labels straight into the image instead of laying the
// text out again: after a search every vertex in view has a level.
#pragma once

#include "labels.h"

class ZGraph;
class ZNode;

#include <QHash>
#include <QImage>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

struct LabelStamp {
    struct Run {
        std::int32_t X, Y, Length;  // from the label box's top-left corner
    };
    int Width = 0;          // of the label's box
    bool Stampable = false; // false: draw the text itself (glyphs that are not plain text-colour pixels)
    std::vector<Run> Runs;
};

class LabelStamps {
public:
    // The stamp of the text in the metrics' font, made on first use; none
    // for a label too wide to keep.
    const LabelStamp* Find(const QString& text, const LabelMetrics& metrics);
    // A vertex's label with a name longer than LabelPieces::LongLabel bytes:
    // its text and pieces, made on first use and kept while the graph's
    // revision, the vertex, its name's bytes (address and size), its role and
    // its level stay. Forget them when a name may have changed in place.
    struct LongLabel {
        const ZNode* Node;
        const char* Name;
        std::size_t Size;
        const char* Role;
        std::int32_t Tag;
        QString Text;
        LabelPieces Pieces;
    };
    const LongLabel& LongLabelOf(const ZGraph& graph, const ZNode& node, const LabelMetrics& metrics);
    void ForgetLongLabels() { Long.clear(); }
    void Clear()
    {
        Stamps.clear();
        Long.clear();
    }

private:
    LabelStamp Make(const QString& text, const LabelMetrics& metrics);

    QHash<QString, LabelStamp> Stamps;
    std::vector<LongLabel> Long;  // a few, newest last
    std::uint64_t LongRevision = 0;
    QImage Scratch;
};
