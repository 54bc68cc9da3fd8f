// Label text drawn once and kept as runs of text-coloured pixels, so that a
// repaint writes known labels straight into the image instead of laying the
// text out again: after a search every vertex in view has a level.
#pragma once

#include "labels.h"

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
    // The pieces of a long label (LabelPieces::LongLabel), measured on
    // first use.
    const LabelPieces& Pieces(const QString& text, const LabelMetrics& metrics);
    void Clear()
    {
        Stamps.clear();
        Long.clear();
    }

private:
    LabelStamp Make(const QString& text, const LabelMetrics& metrics);

    QHash<QString, LabelStamp> Stamps;
    std::vector<std::pair<QString, LabelPieces>> Long;  // a few, newest last
    QImage Scratch;
};
