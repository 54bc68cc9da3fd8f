/*
 * Reads UTF-8 bytes as QString would, but builds no QString for trimming or lowering text that is
 * all ASCII. IsAscii picks the path: ASCII is handled byte by byte, anything else goes through Q
 * and Qt's Unicode rules. The functions share no state.
 */
#include "graphmltext.h"

#include <QString>

#include <cmath>

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// QChar::isSpace of an ASCII character.
bool IsAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view AsciiTrimmed(std::string_view text)
{
    while (!text.empty() && IsAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (const char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        // Every byte but a continuation byte (10xxxxxx) starts a character and counts one. A lead
        // byte from 0xF0 up counts once more, for the surrogate pair: C3 A9 gives 1, F0 9F 98 80
        // gives 2.
        units += (b & 0xC0) != 0x80;
        units += b >= 0xF0;
    }
    return units;
}

bool IsBlank(std::string_view text)
{
    if (IsAscii(text))
        return AsciiTrimmed(text).empty();
    return Q(text).trimmed().isEmpty();
}

std::string LowerCase(std::string_view text)
{
    if (IsAscii(text)) {
        std::string lower(text);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return lower;
    }
    return Q(text).toLower().toStdString();
}

std::string Left(std::string_view text, std::size_t count)
{
    return Q(text).left(static_cast<qsizetype>(count)).toStdString();
}

int ToInt(std::string_view text)
{
    return Q(text).toInt();
}

double Coordinate(std::string_view text)
{
    const double value = Q(text).toDouble();
    return std::isfinite(value) ? value : 0;
}

std::optional<double> ToNumber(std::string_view text)
{
    // A whole number of up to 15 digits, as writers of cells give them.
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    // Fifteen digits stay below 2^53, so each step is exact: "-42" runs 4, 42 and returns -42. A
    // lone "-", "4.5" or " 42" is left to Qt.
    if (!digits.empty() && digits.size() <= 15) {
        double value = 0;
        bool plain = true;
        for (const char c : digits) {
            if (c < '0' || c > '9') {
                plain = false;
                break;
            }
            value = value * 10 + (c - '0');
        }
        if (plain)
            return negative ? -value : value;
    }
    bool ok = false;
    const double value = Q(text).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Mark MarkOf(std::string_view role)
{
    std::string lower;
    if (IsAscii(role)) {
        lower = LowerCase(AsciiTrimmed(role));
    } else {
        // Trimmed by Qt, since white space such as a no-break space is not ASCII.
        lower = Q(role).trimmed().toLower().toStdString();
    }
    return lower == "start" ? Mark::Start : lower == "finish" ? Mark::Finish : Mark::None;
}
