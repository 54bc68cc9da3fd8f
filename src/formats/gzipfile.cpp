/*
 * Recognises gzip data by its two leading bytes and inflates it in memory with zlib. Full
 * decompression joins all members of the data into one string, keeps to a limit given by the
 * caller and reports bad data as FormatError. Reading just the head is lenient instead: it gives
 * whatever could be decoded.
 */
#include "gzipfile.h"

#include "filebytes.h"
#include "graphformat.h"

#include <zlib.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

std::string Size(std::uint64_t bytes)
{
    // Whole GiB where it divides evenly, else MiB rounded down: 3 << 30 gives "3 GiB", 1.5 GiB
    // gives "1536 MiB".
    if (bytes % (std::uint64_t{1} << 30) == 0)
        return std::to_string(bytes >> 30) + " GiB";
    return std::to_string(bytes >> 20) + " MiB";
}

}  // namespace

bool IsGzip(std::string_view head)
{
    // Without the casts, 0x8B in a signed char would be negative and never match.
    return head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0x1F && static_cast<unsigned char>(head[1]) == 0x8B;
}

bool IsGzipFile(const std::string& fileName)
{
    // A pipe gives its bytes once: looking at them first would leave the
    // reader nothing. Only a regular file is looked at.
    if (!IsRegularFile(fileName))
        return false;
    std::ifstream in(fileName, std::ios::binary);
    char head[2] = {};
    // A file shorter than two bytes fails the read and counts as not gzip.
    return in.read(head, 2) && IsGzip(std::string_view(head, 2));
}

std::uint64_t GunzipLimit()
{
    std::uint64_t limit = std::uint64_t{4} << 30;
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    // Half the physical memory, at most 4 GiB: a machine with 6 GiB gets 3. sysconf gives -1 on
    // failure, and then 4 GiB stands.
    if (pages > 0 && pageSize > 0)
        limit = std::min(limit, static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 2);
    return limit;
}

std::string Gunzip(std::string_view compressed, const std::string& fileName, std::uint64_t limit)
{
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)  // 16: gzip's header and trailer
        throw std::bad_alloc();
    // Frees zlib's state on every way out, the throws included.
    struct End {
        z_stream& Stream;
        ~End() { inflateEnd(&Stream); }
    } end{z};
    std::string out;
    std::size_t used = 0;
    const char* next = compressed.data();
    std::size_t left = compressed.size();
    for (;;) {
        if (used == out.size()) {
            if (out.size() >= limit)
                throw FormatError(fileName, 0, 0, "decompressed, the file would be larger than " + Size(limit) +
                                                      "; it is not read");
            // Grows only when full: 64 KiB, 128 KiB and so on, doubling up to the limit.
            out.resize(static_cast<std::size_t>(std::max<std::uint64_t>(1 << 16, std::min<std::uint64_t>(out.size() * 2, limit))));
        }
        // zlib counts in uInt, so larger buffers are passed in pieces of at most 1 GiB.
        const uInt inChunk = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        const uInt outChunk = static_cast<uInt>(std::min<std::size_t>(out.size() - used, 1u << 30));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(next));
        z.avail_in = inChunk;
        z.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        z.avail_out = outChunk;
        const int result = inflate(&z, Z_NO_FLUSH);
        next += inChunk - z.avail_in;
        left -= inChunk - z.avail_in;
        used += outChunk - z.avail_out;
        if (result == Z_STREAM_END) {
            // Another member may follow, as "cat a.gz b.gz" gives.
            while (left > 0 && *next == '\0') {  // padding some tools add
                ++next;
                --left;
            }
            if (left == 0)
                break;
            // The reset keeps the gzip setting, and the next member's output is appended at used.
            if (!IsGzip(std::string_view(next, left)) || inflateReset(&z) != Z_OK)
                throw FormatError(fileName, 0, 0, "the gzip data is followed by bytes that are not gzip data");
            continue;
        }
        if (result == Z_MEM_ERROR)
            throw std::bad_alloc();
        // Z_BUF_ERROR only means no progress was possible; the next round brings more room, or the
        // check below ends the loop.
        if (result != Z_OK && result != Z_BUF_ERROR)
            throw FormatError(fileName, 0, 0, std::string("the gzip data is damaged (") + (z.msg ? z.msg : "zlib") + ")");
        // Room left over shows that zlib holds no more output, so the input stopped before the end
        // of the stream. With a full buffer, output may still be pending and the loop goes on.
        if (left == 0 && z.avail_out > 0)
            throw FormatError(fileName, 0, 0, "the gzip data ends too early");
    }
    out.resize(used);
    return out;
}

std::string GunzipHead(std::string_view compressed, std::size_t maxBytes)
{
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return {};
    std::string out(maxBytes, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(compressed.size(), 1u << 30));
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(maxBytes);
    // The result is ignored on purpose: for cut or damaged input, the bytes decoded so far are
    // returned.
    inflate(&z, Z_SYNC_FLUSH);
    out.resize(maxBytes - z.avail_out);
    inflateEnd(&z);
    return out;
}

std::string WithoutGz(const std::string& fileName)
{
    // A name that is just ".gz" stays whole, as nothing would be left of it; "map.GZ" becomes
    // "map".
    if (fileName.size() > 3) {
        std::string tail = fileName.substr(fileName.size() - 3);
        std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (tail == ".gz")
            return fileName.substr(0, fileName.size() - 3);
    }
    return fileName;
}
