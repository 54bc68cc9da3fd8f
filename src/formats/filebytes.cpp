#include "filebytes.h"

#include "gzipfile.h"
#include "stream.h"

#include <memory>

std::string ReadFileBytes(const std::string& fileName)
{
    FileStream in(fileName, FileStream::Mode::Read);
    const std::size_t limit = in.ReadLimit();
    // Read into a block and appended: the string grows by doubling, and a
    // small file costs no more than its own size.
    constexpr std::size_t block = 1 << 16;
    const std::unique_ptr<char[]> buffer(new char[block]);
    std::string bytes;
    for (;;) {
        const std::size_t got = in.Read(buffer.get(), block);
        if (got == 0)
            return IsGzip(bytes) ? Gunzip(bytes, fileName) : bytes;
        if (got > limit - bytes.size())
            in.FailRead();
        bytes.append(buffer.get(), got);
    }
}
