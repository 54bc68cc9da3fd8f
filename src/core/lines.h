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
    bool Next(std::string_view& line);

private:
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
