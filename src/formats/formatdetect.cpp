/*
 * Tells a graph file's format by running tests over its first bytes in a fixed order, where the
 * first match wins. DetectFormat reads the head, decompresses it if it is gzip data, and hands it
 * to FormatOfContent, which tries .grf, then the telling first characters of GraphML and JSON,
 * then DOT and last GML. IsDot and IsGml shorten views from the front, so no text is copied. When
 * no test matches, the file name decides.
 */
#include "formatdetect.h"

#include "grfkeyword.h"
#include "gzipfile.h"
#include "stream.h"

#include <cctype>

#include <sys/stat.h>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The text after white space, DOT's comments and lines starting with '#'
// (the C preprocessor's output) at its front.
std::string_view SkipDotSpace(std::string_view text)
{
    std::size_t i = 0;
    bool lineStart = true;
    while (i < text.size()) {
        const char c = text[i];
        if (IsBlank(c)) {
            lineStart = lineStart || c == '\n' || c == '\r';
            ++i;
        } else if (lineStart && c == '#') {
            while (i < text.size() && text[i] != '\n' && text[i] != '\r')
                ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n' && text[i] != '\r')
                ++i;
        } else if (text.compare(i, 2, "/*") == 0) {
            // An unclosed comment swallows the rest, which leaves IsDot no keyword to find.
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 2;
        } else {
            break;
        }
    }
    return text.substr(i);
}

// The next word of letters, digits and '_' at the front of text.
std::string_view Word(std::string_view text)
{
    std::size_t n = 0;
    // The cast matters because std::isalnum is undefined for negative values, which bytes above
    // 0x7F have where char is signed.
    while (n < text.size() && (std::isalnum(static_cast<unsigned char>(text[n])) || text[n] == '_'))
        ++n;
    return text.substr(0, n);
}

bool IsDot(std::string_view text)
{
    text = SkipDotSpace(text);
    std::string_view word = Word(text);
    if (SameWord(word, "strict")) {
        // Space and comments may also stand between "strict" and the graph keyword.
        text = SkipDotSpace(text.substr(word.size()));
        word = Word(text);
    }
    if (!SameWord(word, "graph") && !SameWord(word, "digraph"))
        return false;
    text = SkipDotSpace(text.substr(word.size()));
    // GML's "graph [" is no DOT; a DOT graph's body or name follows.
    return !text.empty() && text[0] != '[';
}

// GML: "graph [" after comment lines and pairs of a key and a plain value
// (igraph's Creator "..." and Version 1).
bool IsGml(std::string_view text)
{
    // Each round takes one key and its value: Creator "x" Version 1 graph [ is decided in the
    // third. The limit bounds the work on text that merely looks like pairs.
    for (int pairs = 0; pairs < 64; ++pairs) {
        for (;;) {
            std::size_t i = 0;
            while (i < text.size() && IsBlank(text[i]))
                ++i;
            text = text.substr(i);
            if (text.empty() || text[0] != '#')
                break;
            const std::size_t end = text.find_first_of("\r\n");
            // The line end stays in front for the blank loop of the next round.
            text = end == std::string_view::npos ? std::string_view() : text.substr(end);
        }
        const std::string_view key = Word(text);
        // Word also takes digits, so the line "12 34" of an edge list is turned away here.
        if (key.empty() || !std::isalpha(static_cast<unsigned char>(key[0])))
            return false;
        text = text.substr(key.size());
        std::size_t i = 0;
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        if (i == 0 || i >= text.size())
            return false;
        text = text.substr(i);
        if (key == "graph")
            return text[0] == '[';
        if (text[0] == '"') {  // a string value
            const std::size_t close = text.find('"', 1);
            if (close == std::string_view::npos)
                return false;
            text = text.substr(close + 1);
        } else {  // a number
            std::size_t n = 0;
            while (n < text.size() && (std::isalnum(static_cast<unsigned char>(text[n])) || text[n] == '.' || text[n] == '-' || text[n] == '+'))
                ++n;
            // Letters are let through for exponents such as 1.5e-3, but a value that starts with
            // one is no number.
            if (n == 0 || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+' || text[0] == '.'))
                return false;
            text = text.substr(n);
        }
    }
    return false;
}

}  // namespace

std::optional<GraphFormat> FormatOfContent(std::string_view head)
{
    if (head.substr(0, 3) == "\xEF\xBB\xBF")
        head.remove_prefix(3);
    if (StartsAsGrf(head))
        return GraphFormat::Grf;
    // This only finds the first telling character; head stays whole, since IsDot and IsGml skip
    // blanks themselves.
    std::size_t first = 0;
    while (first < head.size() && IsBlank(head[first]))
        ++first;
    if (first == head.size())
        return std::nullopt;
    if (head[first] == '<')
        return GraphFormat::GraphML;
    if (head[first] == '{' || head[first] == '[')
        return GraphFormat::Json;
    if (IsDot(head))
        return GraphFormat::Dot;
    if (IsGml(head))
        return GraphFormat::Gml;
    return std::nullopt;
}

GraphFormat DetectFormat(const std::string& fileName)
{
    // A pipe or a device cannot be read twice: its first bytes would be gone
    // for the reader. Its name alone tells.
    struct stat info;
    // A directory or a failed stat goes on to the stream below, so that the error comes from
    // there.
    if (::stat(fileName.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        return FormatOfFile(fileName).value_or(GraphFormat::Grf);
    std::string head(FormatHeadBytes, '\0');
    {
        FileStream in(fileName, FileStream::Mode::Read);
        std::size_t got = 0;
        // Read may give fewer bytes than asked, so only 0 counts as the end.
        while (got < head.size()) {
            const std::size_t n = in.Read(head.data() + got, head.size() - got);
            if (n == 0)
                break;
            got += n;
        }
        head.resize(got);
    }
    if (IsGzip(head))
        head = GunzipHead(head, FormatHeadBytes);
    if (const auto format = FormatOfContent(head))
        return *format;
    return FormatOfFile(fileName).value_or(GraphFormat::Grf);
}
