// A write-only Qt device over a TStream, so that Qt's writers (the XML
// writer, image and vector writers) write through the program's streams,
// in large blocks.
// A failure of the stream is kept and thrown again by Finish, as Qt's
// writers only see a failed write.
#pragma once

#include "graphfile.h"
#include "stream.h"

#include <QIODevice>

#include <exception>

class StreamDevice : public QIODevice {
public:
    explicit StreamDevice(TStream& stream);
    // Hands the rest to the stream and closes the device; throws the
    // stream's error, if any.
    void Finish();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    LineWriter Writer;
    std::exception_ptr Failure;
};
