// Reading a graph file of another format without freezing the window: the
// reader runs on a worker thread while the event loop goes on, and a
// progress box with "Batal" shows when it takes longer than half a second.
#pragma once

#include "graphformat.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

class QWidget;

struct ReadResult {
    std::unique_ptr<ZGraph> Graph;
    std::vector<std::string> Messages;  // the reader's messages, in order
};

// The graph read from the file, or none when the user cancelled (the
// worker then finishes alone and its graph is dropped). The reader's
// exceptions (FormatError, FileError) are thrown here.
std::optional<ReadResult> ReadGraphInBackground(QWidget* parent, const std::string& fileName,
                                                GraphFormat format, const QString& label);
