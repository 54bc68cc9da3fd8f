/*
 * Copies text into a new string while writing out the codes that could steer a terminal.
 * TerminalText walks the input and passes ASCII straight through its own test; from 0x80 on,
 * CharacterLength checks and decodes one UTF-8 character, and IsTurningOrControl judges its code
 * point. Input that is not well-formed advances by one byte only, so a broken sequence never hides
 * the bytes after it.
 */
#include "terminaltext.h"

#include <cstdint>
#include <cstdio>

namespace cli {

namespace {

// The length of the well-formed UTF-8 character at the start of s, or 0.
std::size_t CharacterLength(std::string_view s, char32_t& code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        // The second byte is limited further here: E0 followed by less than A0 would be an
        // overlong form, and ED followed by more than 9F a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (s.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
        // Each following byte adds six bits: E2 80 AE gives 0x2, then 0x80, then 0x202E.
        code = (code << 6) | (next & 0x3F);
    }
    return length;
}

bool IsTurningOrControl(char32_t code)
{
    return (code >= 0x80 && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string TerminalText(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    char escape[16];
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            if ((b < 0x20 && b != '\n') || b == 0x7F) {
                std::snprintf(escape, sizeof escape, "\\x%02X", b);
                out += escape;
            } else {
                out += static_cast<char>(b);
            }
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = CharacterLength(bytes.substr(i), code);
        if (length == 0) {
            // Only this one byte is consumed: in E2 1B the E2 is kept and the next round still
            // writes 1B as \x1B.
            if (b <= 0x9F) {
                std::snprintf(escape, sizeof escape, "\\x%02X", b);
                out += escape;
            } else {
                out += static_cast<char>(b);
            }
            ++i;
        } else if (IsTurningOrControl(code)) {
            std::snprintf(escape, sizeof escape, "\\u{%04X}", static_cast<unsigned>(code));
            out += escape;
            i += length;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace cli
