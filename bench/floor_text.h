// The text side of floor_search: atoi as the graph file reads numbers, JSON
// strings as lintara-cli writes them, and an output buffer that numbers are
// written into in place.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

namespace floor_text {

constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

// atoi of [p, end): leading white space, a sign, digits, saturated to 32 bits.
inline std::int32_t Atoi(const char* p, const char* end)
{
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    std::int64_t value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p)
        value = std::min<std::int64_t>(value * 10 + (*p - '0'), std::int64_t{1} << 31);
    if (negative)
        return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, (std::int64_t{1} << 31) - 1));
}

inline void JsonString(std::string& out, std::string_view s)
{
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char* const named[] = {"\\b", "\\t", "\\n", nullptr, "\\f", "\\r"};
            if (u >= 8 && u <= 13 && named[u - 8]) {
                out += named[u - 8];
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\u%04x", u);
                out += hex;
            }
        } else {
            out += c;
        }
    }
    out += '"';
}

// Output collected in one buffer of 1 MiB, written when full. Room() makes
// sure of Slack free bytes; Raw, Int and Unsigned then write without checks.
class Out {
public:
    explicit Out(int fd) : Fd(fd), Buffer(new char[Block + Slack]), At(Buffer.get()) {}
    ~Out() { Flush(); }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    void Room()
    {
        if (At >= Buffer.get() + Block)
            Flush();
    }
    template <std::size_t N>
    void Raw(const char (&text)[N])
    {
        std::memcpy(At, text, N - 1);
        At += N - 1;
    }
    void Raw(std::string_view text)  // at most Slack bytes
    {
        std::memcpy(At, text.data(), text.size());
        At += text.size();
    }
    void Int(std::int32_t n) { At = std::to_chars(At, At + 16, n).ptr; }
    void Unsigned(std::uint32_t n) { At = std::to_chars(At, At + 16, n).ptr; }
    // Any length.
    void Put(std::string_view s)
    {
        while (!s.empty()) {
            Room();
            const std::size_t n = std::min<std::size_t>(s.size(), Buffer.get() + Block + Slack - At);
            std::memcpy(At, s.data(), n);
            At += n;
            s.remove_prefix(n);
        }
    }
    void Flush()
    {
        for (const char* p = Buffer.get(); p < At;) {
            const ssize_t n = ::write(Fd, p, static_cast<std::size_t>(At - p));
            if (n <= 0)
                std::exit(1);
            p += n;
        }
        At = Buffer.get();
    }

private:
    static constexpr std::size_t Block = std::size_t{1} << 20;
    static constexpr std::size_t Slack = 256;
    int Fd;
    std::unique_ptr<char[]> Buffer;
    char* At;
};

}  // namespace floor_text
