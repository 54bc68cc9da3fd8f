/*
 * Carries Qt's writes into the LineWriter, holding back exceptions so that none passes through
 * Qt's code.
 */
#include "streamdevice.h"

StreamDevice::StreamDevice(TStream& stream) : Writer(stream)
{
    open(QIODevice::WriteOnly);
}

void StreamDevice::Finish()
{
    close();
    // After a failed write the flush is skipped, so the first error is the one thrown.
    if (!Failure) {
        try {
            Writer.Flush();
        } catch (...) {
            Failure = std::current_exception();
        }
    }
    if (Failure)
        std::rethrow_exception(Failure);
}

qint64 StreamDevice::readData(char*, qint64)
{
    return -1;
}

qint64 StreamDevice::writeData(const char* data, qint64 size)
{
    if (Failure)
        return -1;
    try {
        Writer.Write(std::string_view(data, static_cast<std::size_t>(size)));
    } catch (...) {
        Failure = std::current_exception();
        return -1;
    }
    return size;
}
