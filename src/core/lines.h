// Lines of a byte stream: LineReader splits a stream into lines (LF, CR LF
// or CR ends one), LineWriter collects lines and writes them in large blocks.
#pragma once

#include "stream.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// Splits a stream into lines, reading it in large blocks. A line longer
// than the stream's ReadLimit (a pipe's or a device's) fails with the
// stream's FailRead, so that endless bytes without a line end (/dev/zero)
// do not fill memory.
class LineReader {
public:
    explicit LineReader(TStream& stream, std::size_t bufferSize = 64 * 1024);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line end (empty for an empty line), or false
    // at the end of the data. The view stays valid until the next call. A
    // failure of the stream propagates as its exception.
    bool Next(std::string_view& line)
    {
        // The usual line, taken here without a call: it ends with an LF in
        // the block, before the next CR (known from an earlier look), and
        // follows no CR.
        const char* begin = Buffer.get() + Pos;
        const char* stop = Buffer.get() + End;
        if (!SkipLF && begin < stop && NextCR && NextCR >= begin) {
            const char* end = NextCR < stop ? NextCR : stop;
            const void* lf = std::memchr(begin, '\n', static_cast<std::size_t>(end - begin));
            if (lf && static_cast<std::size_t>(static_cast<const char*>(lf) - begin) <= MaxLine) {
                const char* at = static_cast<const char*>(lf);
                Pos = static_cast<std::size_t>(at - Buffer.get()) + 1;
                line = std::string_view(begin, static_cast<std::size_t>(at - begin));
                return true;
            }
        }
        return NextAnyLine(line);
    }

private:
    // Next for any line: one across blocks, one ending in CR, the last.
    bool NextAnyLine(std::string_view& line);
    bool Fill();
    // The first CR or LF in [from, stop), or stop.
    const char* LineEnd(const char* from, const char* stop);

    TStream& Stream;
    std::unique_ptr<char[]> Buffer;
    std::size_t Size;
    std::size_t MaxLine;
    std::size_t Pos = 0;
    std::size_t End = 0;
    bool AtEnd = false;
    bool SkipLF = false;   // the last line ended with CR: an LF next belongs to it
    std::string Joined;    // a line that spans two blocks
    // The next LF and the next CR in the block as memchr last found them
    // (the block's end where there is none; none before the first look):
    // each byte of a block is looked at once.
    const char* NextLF = nullptr;
    const char* NextCR = nullptr;
};

// Collects lines (or other bytes) in a buffer and hands it to a stream in
// large blocks.
class LineWriter {
public:
    explicit LineWriter(TStream& stream, std::size_t bufferSize = 64 * 1024);
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // Writes the line's bytes and one LF. A line that fits is copied here,
    // without a call: a file's lines are millions of short ones.
    void WriteLine(std::string_view line)
    {
        if (line.size() < Size - Used) {
            if (!line.empty())
                std::memcpy(Buffer.get() + Used, line.data(), line.size());
            Used += line.size();
            Buffer[Used++] = '\n';
            return;
        }
        Write(line);
        Write("\n");
    }
    // Writes bytes as they are.
    void Write(std::string_view bytes);
    // Hands everything collected to the stream. Call it at the end: the
    // destructor drops what was not flushed.
    void Flush();

private:
    TStream& Stream;
    std::size_t Size;
    std::unique_ptr<char[]> Buffer;
    std::size_t Used = 0;
};
