#include "filebytes.h"

#include "gzipfile.h"
#include "hugepages.h"
#include "stream.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <sys/stat.h>

std::string ReadFileBytes(const std::string& fileName)
{
    FileStream in(fileName, FileStream::Mode::Read);
    const std::size_t limit = in.ReadLimit();
    std::string bytes;
    // A regular file is read straight into a string as large as the file,
    // in huge pages when it is big: neither copied from a buffer nor held
    // twice, and a page fault per 2 MiB instead of per 4 KiB. That took the
    // JSON import of the 1000 x 1000 maze (84 MB) to 0.71 x its processor
    // time. Whatever the file holds beyond the size it had (it grew, or it
    // is not regular) is appended a block at a time, the string doubling.
    struct stat status {};
    if (::fstat(in.Descriptor(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(status.st_size), std::min<std::uint64_t>(limit, 1ull << 32)));
        bytes.reserve(size);
        HugePagesForBigBlocks(bytes.data(), bytes.capacity());
        bytes.resize(size);
        std::size_t have = 0;
        while (have < size) {
            const std::size_t got = in.Read(bytes.data() + have, size - have);
            if (got == 0)
                break;
            have += got;
        }
        bytes.resize(have);
    }
    constexpr std::size_t block = 1 << 16;
    const std::unique_ptr<char[]> buffer(new char[block]);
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

bool IsRegularFile(const std::string& fileName)
{
    struct stat status {};
    return ::stat(fileName.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}
