// A byte stream over a Qt device (for example the QSaveFile that Save
// writes through), for the graph reader and writer.
#pragma once

#include "stream.h"

#include <QIODevice>
#include <QString>

class IODeviceStream : public TStream {
public:
    // fileName names the device in error messages.
    IODeviceStream(QIODevice& device, const QString& fileName) : Device(device), Name(fileName.toStdString()) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;

private:
    QIODevice& Device;
    std::string Name;
};
