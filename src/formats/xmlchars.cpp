#include "xmlchars.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

// What each byte is, one bit a question, so that the loops over names and
// runs of characters test one table entry a byte.
enum : unsigned char {
    NameStart = 1,   // may start a name
    NameChar = 2,    // may be in a name
    MarkupStop = 4,  // not plain in a comment or CDATA: control, not ASCII
    TextStop = 8,    // not plain in text: those, "<", ">" (of "]]>")
    ValueStop = 16,  // not plain in a value: those, "<", "&", a blank to become a space
};

struct ByteClasses {
    unsigned char Of[256] = {};
    constexpr ByteClasses()
    {
        for (int c = 0; c < 256; ++c) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
            const bool nameChar = letter || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ':';
            const bool odd = (c < 0x20 && c != '\t' && c != '\n') || c >= 0x80;
            Of[c] = static_cast<unsigned char>((letter ? NameStart : 0) | (nameChar ? NameChar : 0) |
                                               (odd ? MarkupStop | TextStop | ValueStop : 0) |
                                               (c == '<' || c == '>' ? TextStop : 0) |
                                               (c == '<' || c == '&' || c == '\t' || c == '\n' ? ValueStop : 0));
        }
    }
};
constexpr ByteClasses Classes;

unsigned char ClassOf(char c)
{
    return Classes.Of[static_cast<unsigned char>(c)];
}

}  // namespace

const char* XmlNameEnd(const char* p, const char* end, const char** colon)
{
    if (colon)
        *colon = nullptr;
    if (p == end || !(ClassOf(*p) & NameStart))
        return p;
    const char* q = p + 1;
    const char* at = nullptr;
    int colons = 0;
    for (; q < end && (ClassOf(*q) & NameChar); ++q) {
        if (*q == ':') {
            ++colons;
            at = q;
        }
    }
    if (colons > 1 || (colons == 1 && q[-1] == ':'))
        return p;
    if (colon)
        *colon = at;
    return q;
}

std::size_t XmlUtf8Char(const unsigned char* p, const unsigned char* end)
{
    const auto cont = [&](std::size_t i, unsigned char low, unsigned char high) {
        return p + i < end && p[i] >= low && p[i] <= high;
    };
    const unsigned char c = p[0];
    if (c >= 0xC2 && c <= 0xDF)
        return cont(1, 0x80, 0xBF) ? 2 : 0;
    if (c == 0xE0)
        return cont(1, 0xA0, 0xBF) && cont(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xED)  // no surrogates
        return cont(1, 0x80, 0x9F) && cont(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xEF && cont(1, 0xBF, 0xBF))  // no U+FFFE, U+FFFF
        return cont(2, 0x80, 0xBD) ? 3 : 0;
    if (c >= 0xE1 && c <= 0xEF)
        return cont(1, 0x80, 0xBF) && cont(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xF0)
        return cont(1, 0x90, 0xBF) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3)
        return cont(1, 0x80, 0xBF) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
    if (c == 0xF4)
        return cont(1, 0x80, 0x8F) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
}

std::size_t XmlReference(const char* p, const char* end, char* out, std::size_t& outBytes)
{
    const std::string_view rest(p, static_cast<std::size_t>(std::min<std::ptrdiff_t>(end - p, 16)));
    static constexpr std::pair<std::string_view, char> Named[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& [name, c] : Named) {
        if (rest.substr(0, name.size()) == name) {
            out[0] = c;
            outBytes = 1;
            return name.size();
        }
    }
    if (rest.size() < 4 || rest[1] != '#')
        return 0;
    const bool hex = rest[2] == 'x';
    std::size_t i = hex ? 3 : 2;
    std::uint32_t code = 0;
    const std::size_t first = i;
    for (; i < rest.size() && rest[i] != ';'; ++i) {
        const char c = rest[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || code > 0x10FFFF)
            return 0;
        code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    if (i == first || i >= rest.size())
        return 0;
    const bool isChar = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                        (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    if (!isChar)
        return 0;
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        outBytes = 1;
    } else if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        outBytes = 2;
    } else if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        outBytes = 3;
    } else {
        out[0] = static_cast<char>(0xF0 | (code >> 18));
        out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[3] = static_cast<char>(0x80 | (code & 0x3F));
        outBytes = 4;
    }
    return i + 1;
}

namespace {

// Walks a run of characters: the bytes that need no look are passed over a
// table look-up each; a byte of a UTF-8 character is checked with its
// character, a control character other than a tab or a line feed and '<'
// end the walk with false, and any other stop byte of the class goes to
// onStop, whose false ends it too. True when the run is whole.
template <class OnStop>
bool WalkXmlRun(const char* p, const char* end, unsigned char stop, OnStop&& onStop)
{
    for (const char* q = p;;) {
        while (q < end && !(ClassOf(*q) & stop))
            ++q;
        if (q == end)
            return true;
        const unsigned char c = static_cast<unsigned char>(*q);
        if (c >= 0x80) {
            const std::size_t n = XmlUtf8Char(reinterpret_cast<const unsigned char*>(q), reinterpret_cast<const unsigned char*>(end));
            if (n == 0)
                return false;
            q += n;
            continue;
        }
        if ((c < 0x20 && c != '\t' && c != '\n') || c == '<' || !onStop(q))
            return false;
        ++q;
    }
}

}  // namespace

bool IsXmlRun(const char* p, const char* end, XmlRun kind)
{
    const unsigned char stop = kind == XmlRun::Markup ? MarkupStop : kind == XmlRun::Text ? TextStop : ValueStop;
    return WalkXmlRun(p, end, stop, [&](const char* q) {
        return !(kind == XmlRun::Text && *q == '>' && q - p >= 2 && q[-1] == ']' && q[-2] == ']');
    });
}

int XmlValueScan(const char* p, const char* end)
{
    int plain = 1;
    if (!WalkXmlRun(p, end, ValueStop, [&](const char*) {
            plain = 0;  // a reference, or a blank
            return true;
        }))
        return -1;
    return plain;
}
