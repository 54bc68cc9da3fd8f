#include "filebytes.h"

#include "gzipfile.h"
#include "stream.h"

std::string ReadFileBytes(const std::string& fileName)
{
    FileStream in(fileName, FileStream::Mode::Read);
    std::string bytes;
    constexpr std::size_t block = 1 << 20;
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(used + block);
        const std::size_t got = in.Read(bytes.data() + used, block);
        bytes.resize(used + got);
        if (got == 0)
            return IsGzip(bytes) ? Gunzip(bytes, fileName) : bytes;
    }
}
