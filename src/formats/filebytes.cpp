#include "filebytes.h"

#include "gzipfile.h"
#include "stream.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <sys/stat.h>

std::string ReadFileBytes(const std::string& fileName)
{
    FileStream in(fileName, FileStream::Mode::Read);
    const std::size_t limit = in.ReadLimit();
    // Read into a block and appended. The string is made as large as a
    // regular file up front, so that a big file is neither copied as the
    // string grows nor held twice; a file of unknown size grows it by doubling.
    constexpr std::size_t block = 1 << 16;
    const std::unique_ptr<char[]> buffer(new char[block]);
    std::string bytes;
    struct stat status {};
    if (::fstat(in.Descriptor(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(status.st_size), 1ull << 32)));
    for (;;) {
        const std::size_t got = in.Read(buffer.get(), block);
        if (got == 0) {
            if (IsGzip(bytes))
                return Gunzip(bytes, fileName);
            return bytes;  // moved, not copied
        }
        if (got > limit - bytes.size())
            in.FailRead();
        bytes.append(buffer.get(), got);
    }
}
