#include "graphfile.h"

#include "Utilfuncs.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// White space as isspace sees it in the C locale.
bool IsCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether word is keyword (upper-case ASCII) in any ASCII letter case.
bool IsKeyword(std::string_view word, std::string_view keyword)
{
    if (word.size() != keyword.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != keyword[i])
            return false;
    }
    return true;
}

// The next token of text from pos: skips spaces and tabs and takes the bytes
// up to the next space or tab. Leaves pos on the byte after the token (its
// separator, or the end). Empty when there is no token.
std::string_view NextToken(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !IsBlank(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

// Moves pos past the single separator that ended a token.
void SkipSeparator(std::string_view text, std::size_t& pos)
{
    if (pos < text.size())
        ++pos;
}

// The number of a token as atoi reads it, saturated to the 32-bit range.
std::int32_t TokenNumber(std::string_view token)
{
    constexpr std::int64_t beyond = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::size_t i = 0;
    while (i < token.size() && IsCSpace(token[i]))
        ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        negative = token[i++] == '-';
    std::int64_t value = 0;
    for (; i < token.size() && IsDigit(token[i]); ++i)
        value = std::min(value * 10 + (token[i] - '0'), beyond);
    if (negative)
        return static_cast<std::int32_t>(-value);  // -beyond is the smallest int32
    return static_cast<std::int32_t>(std::min(value, beyond - 1));
}

void AppendNumber(std::string& out, std::int32_t number)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, result.ptr);
}

// ParseNodeLine with a buffer of the caller's for the zero-terminated name.
ZNode* AddVertex(ZGraph& graph, std::string_view rest, std::string& name)
{
    std::size_t pos = 0;
    const std::string_view x = NextToken(rest, pos);
    if (x.empty())
        return nullptr;
    SkipSeparator(rest, pos);
    const std::string_view y = NextToken(rest, pos);
    if (y.empty())
        return nullptr;
    ZNode* v = graph.AddNode(TokenNumber(x), TokenNumber(y));
    if (pos < rest.size()) {
        name.assign(rest.substr(pos + 1));
        v->SetName(name.c_str());
    }
    return v;
}

}  // namespace

LineReader::LineReader(TStream& stream, std::size_t bufferSize)
    : Stream(stream), Buffer(new char[bufferSize > 0 ? bufferSize : 1]), Size(bufferSize > 0 ? bufferSize : 1)
{
}

bool LineReader::Fill()
{
    Pos = End = 0;
    if (AtEnd)
        return false;
    End = Stream.Read(Buffer.get(), Size);
    AtEnd = End == 0;
    return !AtEnd;
}

bool LineReader::Next(std::string_view& line)
{
    bool joined = false;
    for (;;) {
        if (Pos == End && !Fill()) {
            if (!joined)
                return false;
            line = Joined;  // the last line has no line end
            return true;
        }
        if (SkipLF) {
            SkipLF = false;
            if (Buffer[Pos] == '\n') {
                ++Pos;
                continue;
            }
        }
        const char* begin = Buffer.get() + Pos;
        const char* stop = Buffer.get() + End;
        const char* p = begin;
        while (p != stop && *p != '\n' && *p != '\r')
            ++p;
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

LineWriter::LineWriter(TStream& stream, std::size_t bufferSize) : Stream(stream), Size(bufferSize > 0 ? bufferSize : 1)
{
    Buffer.reserve(Size);
}

void LineWriter::Write(std::string_view bytes)
{
    if (Buffer.size() + bytes.size() > Size)
        Flush();
    if (bytes.size() >= Size)
        Stream.Write(bytes.data(), bytes.size());
    else
        Buffer.append(bytes);
}

void LineWriter::WriteLine(std::string_view line)
{
    Write(line);
    Write("\n");
}

void LineWriter::Flush()
{
    if (Buffer.empty())
        return;
    Stream.Write(Buffer.data(), Buffer.size());
    Buffer.clear();
}

bool ReadLine(LineReader& reader, std::string_view& line)
{
    return reader.Next(line);
}

void WriteLine(LineWriter& writer, std::string_view line)
{
    writer.WriteLine(line);
}

ZNode* ParseNodeLine(ZGraph& graph, std::string_view rest)
{
    std::string name;
    return AddVertex(graph, rest, name);
}

void ParseConnectorLine(ZGraph& graph, std::string_view rest, const MessageHandler& onMessage)
{
    std::int32_t numbers[4];
    std::size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            SkipSeparator(rest, pos);
        const std::string_view token = NextToken(rest, pos);
        if (token.empty())
            return;
        numbers[i] = TokenNumber(token);
    }
    ZNode* a = graph.NodeAt(numbers[0], numbers[1]);
    ZNode* b = graph.NodeAt(numbers[2], numbers[3]);
    if (a && b && a != b) {
        graph.ConnectNodes(a, b);
        return;
    }
    if (onMessage)
        onMessage(LoadMessageText(StrBadConnector, numbers[0], numbers[1], numbers[2], numbers[3]));
}

void ReadGraph(ZGraph& graph, TStream& stream, const MessageHandler& onMessage)
{
    graph.ClearGraph();
    LineReader reader(stream);
    std::string name;
    std::string_view line;
    while (ReadLine(reader, line)) {
        if (line.empty())
            continue;
        std::size_t sep = 0;
        while (sep < line.size() && !IsBlank(line[sep]))
            ++sep;
        const std::string_view keyword = line.substr(0, sep);
        const std::string_view rest = sep < line.size() ? line.substr(sep + 1) : std::string_view();
        if (IsKeyword(keyword, "NODE"))
            AddVertex(graph, rest, name);
        else if (IsKeyword(keyword, "START"))
            graph.StartNode = AddVertex(graph, rest, name);
        else if (IsKeyword(keyword, "FINISH"))
            graph.EndNode = AddVertex(graph, rest, name);
        else if (IsKeyword(keyword, "CONNECTOR"))
            ParseConnectorLine(graph, rest, onMessage);
        else if (onMessage)
            onMessage(LoadMessageText(StrBadKeyword, keyword));
    }
}

void WriteGraph(const ZGraph& graph, TStream& stream)
{
    LineWriter writer(stream);
    std::string line;
    for (const ZNode* v : graph.Nodes) {
        line = v == graph.StartNode ? "START " : v == graph.EndNode ? "FINISH " : "NODE ";
        AppendNumber(line, v->X);
        line += ' ';
        AppendNumber(line, v->Y);
        line += ' ';
        if (const char* name = v->GetName())
            line += name;
        WriteLine(writer, line);
    }
    for (const ZNodeConnector* e : graph.Connectors) {
        line = "CONNECTOR ";
        AppendNumber(line, e->First->X);
        line += ' ';
        AppendNumber(line, e->First->Y);
        line += ' ';
        AppendNumber(line, e->Second->X);
        line += ' ';
        AppendNumber(line, e->Second->Y);
        WriteLine(writer, line);
    }
    writer.Flush();
}
