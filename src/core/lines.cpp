/*
 * Cuts a stream's blocks into lines and gathers output into blocks. The header's inline Next falls
 * back to NextAnyLine, which refills through Fill, searches through LineEnd and shares Pos, SkipLF
 * and the cached NextCR with it. Write and Flush share Buffer and Used with the inline WriteLine.
 */
#include "lines.h"

#include <cstring>

LineReader::LineReader(TStream& stream, std::size_t bufferSize)
    : Stream(stream),
      Buffer(new char[bufferSize > 0 ? bufferSize : 1]),
      Size(bufferSize > 0 ? bufferSize : 1),
      MaxLine(stream.ReadLimit())
{
}

bool LineReader::Fill()
{
    Pos = End = 0;
    if (AtEnd)
        return false;
    // The new block reuses the same memory, so old positions would pass for finds in it.
    NextLF = NextCR = nullptr;
    End = Stream.Read(Buffer.get(), Size);
    AtEnd = End == 0;
    return !AtEnd;
}

const char* LineReader::LineEnd(const char* from, const char* stop)
{
    const auto find = [from, stop](char c) {
        const void* at = std::memchr(from, c, static_cast<std::size_t>(stop - from));
        return at ? static_cast<const char*>(at) : stop;
    };
    // A find at or after from still holds; stop itself means the block has no more.
    if (!NextLF || NextLF < from)
        NextLF = find('\n');
    if (!NextCR || NextCR < from)
        NextCR = find('\r');
    return NextLF < NextCR ? NextLF : NextCR;
}

bool LineReader::NextAnyLine(std::string_view& line)
{
    bool joined = false;
    for (;;) {
        if (Pos == End && !Fill()) {
            if (!joined)
                return false;
            line = Joined;  // the last line has no line end
            return true;
        }
        // Tested after the refill, so a CR LF split between two blocks still ends one line.
        if (SkipLF) {
            SkipLF = false;
            if (Buffer[Pos] == '\n') {
                ++Pos;
                continue;
            }
        }
        const char* begin = Buffer.get() + Pos;
        const char* stop = Buffer.get() + End;
        const char* p = LineEnd(begin, stop);
        // Joined never exceeds MaxLine, so the subtraction cannot wrap: with MaxLine 10 and 8
        // bytes joined, 3 more fail.
        if (static_cast<std::size_t>(p - begin) > MaxLine - (joined ? Joined.size() : 0))
            Stream.FailRead();
        if (p == stop) {
            if (!joined)
                Joined.clear();
            joined = true;
            Joined.append(begin, stop);
            Pos = End;
            continue;
        }
        SkipLF = *p == '\r';
        Pos = static_cast<std::size_t>(p - Buffer.get()) + 1;
        if (joined) {
            Joined.append(begin, p);
            line = Joined;
        } else {
            line = std::string_view(begin, static_cast<std::size_t>(p - begin));
        }
        return true;
    }
}

LineWriter::LineWriter(TStream& stream, std::size_t bufferSize)
    : Stream(stream), Size(bufferSize > 0 ? bufferSize : 1), Buffer(new char[Size])
{
}

void LineWriter::Write(std::string_view bytes)
{
    if (bytes.size() > Size - Used)
        Flush();
    // Buffer is empty here, flushed above if it held anything, so the order of bytes is kept.
    if (bytes.size() >= Size) {
        Stream.Write(bytes.data(), bytes.size());
    } else if (!bytes.empty()) {
        std::memcpy(Buffer.get() + Used, bytes.data(), bytes.size());
        Used += bytes.size();
    }
}

void LineWriter::Flush()
{
    if (Used == 0)
        return;
    Stream.Write(Buffer.get(), Used);
    Used = 0;
}
