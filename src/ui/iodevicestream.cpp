/*
 * Passes the byte stream's reads and writes on to a Qt device and turns its error results into
 * FileError.
 */
#include "iodevicestream.h"

std::size_t IODeviceStream::Read(void* buffer, std::size_t count)
{
    const qint64 got = Device.read(static_cast<char*>(buffer), static_cast<qint64>(count));
    // A short count, or 0 at the end, is left to the caller.
    if (got < 0)
        throw FileError("Cannot read file", Name);
    return static_cast<std::size_t>(got);
}

void IODeviceStream::Write(const void* buffer, std::size_t count)
{
    const char* bytes = static_cast<const char*>(buffer);
    // The device may take fewer bytes than offered, so the rest is offered again.
    while (count > 0) {
        const qint64 put = Device.write(bytes, static_cast<qint64>(count));
        if (put <= 0)
            throw FileError("Cannot write file", Name);
        bytes += put;
        count -= static_cast<std::size_t>(put);
    }
}
