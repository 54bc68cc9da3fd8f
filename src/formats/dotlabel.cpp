#include "dotlabel.h"

#include "htmlentities.h"
#include "utf8.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace {


// The entity at text[at] ('&'): its character and length, as Graphviz
// takes them ("&#" with up to 7 digits, "&#x" with up to 6 hex digits,
// or a name of HTML's list of up to 7 letters, each closed by ';').
std::optional<std::pair<char32_t, std::size_t>> EntityAt(std::string_view text, std::size_t at)
{
    std::size_t i = at + 1;
    char32_t value = 0;
    if (i < text.size() && text[i] == '#') {
        ++i;
        const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
        i += hex ? 1 : 0;
        const std::size_t first = i;
        while (i < text.size() && i - first < (hex ? 6u : 7u) &&
               (hex ? std::isxdigit(static_cast<unsigned char>(text[i])) : std::isdigit(static_cast<unsigned char>(text[i])))) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            value = value * (hex ? 16 : 10) + static_cast<char32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
            ++i;
        }
        if (i == first || i >= text.size() || text[i] != ';')
            return std::nullopt;
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        return std::make_pair(value, i + 1 - at);
    }
    const std::size_t semicolon = text.find(';', i);
    if (semicolon == std::string_view::npos || semicolon - i > 7)
        return std::nullopt;
    const auto named = HtmlEntity(text.substr(i, semicolon - i));
    if (!named)
        return std::nullopt;
    return std::make_pair(*named, semicolon + 1 - at);
}

std::string DecodeEntities(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto entity = text[i] == '&' ? EntityAt(text, i) : std::nullopt;
        if (entity) {
            AppendUtf8(out, entity->first);
            i += entity->second;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// "\G" and "\N" replaced, "\E" dropped (it names edges only); with
// html, "\\" is "\"; every other "\x" stays for the escapes.
std::string Substituted(std::string_view text, const DotNames& names, bool html)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size() && out.size() <= names.Limit; ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'G')
            out += names.Graph;
        else if (c == 'N')
            out += names.Node;
        else if (c == 'E')
            continue;
        else if (c == '\\' && html)
            out += '\\';
        else
            (out += '\\') += c;
    }
    return out;
}

// The escapes of a plain label: "\n", "\l", "\r" and a line break end a
// line; the break after the last line is dropped, as Graphviz draws it.
std::string Unescaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    char pendingBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        char lineBreak = c == '\n' ? '\n' : 0;
        if (c == '\\') {
            if (i + 1 == text.size())
                break;
            c = text[++i];
            if (c == 'n' || c == 'l' || c == 'r')
                lineBreak = c == 'r' ? '\r' : '\n';
        }
        if (pendingBreak)
            out += pendingBreak;
        pendingBreak = lineBreak;
        if (!lineBreak)
            out += c;
    }
    return out;
}

std::string PlainText(std::string_view label, const DotNames& names)
{
    return Unescaped(DecodeEntities(Substituted(label, names, false)));
}

// The texts of a record's fields in order, or none when the label is not
// a record's. Follows Graphviz's reading: "{" opens a nested record only
// at the start of a field, "<...>" is a port, "\{", "\}", "\|", "\<",
// "\>" and "\ " are the character itself. Records nested deeper than
// MaxDepth are not read (the label is then not a record's).
class RecordFields {
public:
    explicit RecordFields(std::string_view label) : Label(label) {}

    std::optional<std::vector<std::string>> Read()
    {
        if (!Fields(false))
            return std::nullopt;
        return std::move(Texts);
    }

private:
    bool Fields(bool nested)
    {
        std::string text;
        bool hasTable = false, inPort = false, hasPort = false, hasText = false;
        while (true) {
            const char c = At < Label.size() ? Label[At] : '\0';
            if (c == '\0' || c == '|' || (c == '}' && !inPort)) {
                if (inPort || (c == '}' && !nested) || (c == '\0' && nested))
                    return false;
                if (!hasTable)
                    Texts.push_back(Trimmed(text));
                text.clear();
                hasTable = hasPort = hasText = false;
                if (c == '\0')
                    return true;
                ++At;
                if (c == '}')
                    return true;
                continue;
            }
            if (c == '{' && !inPort) {
                if (hasTable || hasPort || hasText)
                    return false;
                ++At;
                if (++Depth > MaxDepth || !Fields(true))
                    return false;
                --Depth;
                hasTable = true;
                continue;
            }
            if (c == '<' && !inPort) {
                if (hasTable || hasPort)
                    return false;
                inPort = hasPort = true;
                ++At;
                continue;
            }
            if (c == '>' && inPort) {
                inPort = false;
                ++At;
                continue;
            }
            char ch = c;
            std::size_t length = 1;
            bool escaped = false;
            if (c == '\\' && At + 1 < Label.size()) {
                const char next = Label[At + 1];
                if (std::string_view("{}|<> ").find(next) != std::string_view::npos) {
                    ch = next;
                    escaped = true;
                    length = 2;
                }
            }
            if (hasTable && ch != ' ')
                return false;
            if (!inPort && (ch != ' ' || escaped)) {
                hasText = true;
                if (c == '\\' && !escaped) {
                    // Kept with the character after it for the plain label's escapes.
                    text += '\\';
                    if (At + 1 < Label.size())
                        text += Label[++At];
                    ++At;
                    continue;
                }
                text += ch;
            } else if (!inPort && hasText) {
                text += ' ';
            }
            At += length;
        }
    }

    static std::string Trimmed(const std::string& text)
    {
        const auto first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            return {};
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

    static constexpr int MaxDepth = 512;

    std::string_view Label;
    std::size_t At = 0;
    int Depth = 0;
    std::vector<std::string> Texts;
};

// A run of spaces (and line ends) as one space, none at either end.
std::string Squeezed(std::string_view text)
{
    std::string out;
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            space = !out.empty();
        } else {
            if (space)
                out += ' ';
            space = false;
            out += c;
        }
    }
    return out;
}

bool IsBreakingTag(std::string_view name)
{
    for (const char* tag : {"br", "td", "tr", "table", "hr", "vr", "img"})
        if (name.size() == std::char_traits<char>::length(tag) &&
            std::equal(name.begin(), name.end(), tag, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return true;
    return false;
}

std::string HtmlText(std::string_view label, const DotNames& names)
{
    std::string out;
    for (std::size_t i = 0; i < label.size();) {
        const char c = label[i];
        if (c == '<') {
            if (label.compare(i, 4, "<!--") == 0) {
                const std::size_t end = label.find("-->", i + 4);
                i = end == std::string_view::npos ? label.size() : end + 3;
                continue;
            }
            std::size_t end = i + 1;
            char quote = 0;
            while (end < label.size() && (quote || label[end] != '>')) {
                if (quote && label[end] == quote)
                    quote = 0;
                else if (!quote && (label[end] == '"' || label[end] == '\''))
                    quote = label[end];
                ++end;
            }
            std::size_t nameStart = i + 1;
            if (nameStart < label.size() && label[nameStart] == '/')
                ++nameStart;
            std::size_t nameEnd = nameStart;
            while (nameEnd < end && std::isalnum(static_cast<unsigned char>(label[nameEnd])))
                ++nameEnd;
            if (IsBreakingTag(label.substr(nameStart, nameEnd - nameStart)))
                out += ' ';
            i = end + 1;
        } else if (const auto entity = c == '&' ? EntityAt(label, i) : std::nullopt) {
            AppendUtf8(out, entity->first);
            i += entity->second;
        } else {
            // Graphviz leaves out control characters in the text.
            if (static_cast<unsigned char>(c) >= 0x20)
                out += c;
            ++i;
        }
    }
    return Squeezed(Substituted(out, names, true));
}

}  // namespace

std::string DotLabelText(std::string_view label, DotLabelKind kind, const DotNames& names)
{
    if (kind == DotLabelKind::Html)
        return HtmlText(label, names);
    if (kind == DotLabelKind::Plain)
        return PlainText(label, names);
    auto fields = RecordFields(label).Read();
    if (!fields)
        fields = RecordFields("\\N").Read();
    std::string text;
    for (const std::string& field : *fields) {
        if (text.size() > names.Limit)
            break;
        const std::string plain = PlainText(field, names);
        if (plain.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += plain;
    }
    return text;
}

std::string Latin1ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

std::string DotQuoted(std::string_view text)
{
    // cgraph's scanner takes quoted strings of up to 16384 bytes: a longer
    // text is written as strings joined by DOT's "+".
    constexpr std::size_t PieceBytes = 8192;
    std::string out = "\"";
    out.reserve(text.size() + 2);
    std::size_t pieceStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (out.size() - pieceStart >= PieceBytes) {
            out += "\" + \"";
            pieceStart = out.size() - 1;
        }
        const char c = text[i];
        if (c == '"' || c == '\\')
            (out += '\\') += c;
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\0')
            out += "\xEF\xBF\xBD";  // U+FFFD: DOT strings end at a NUL
        else if (c == '&' && EntityAt(text, i))
            out += "&amp;";
        else
            out += c;
    }
    // Graphviz drops the break that ends the last line: one more keeps it.
    if (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        out += "\\n";
    return out += '"';
}
