#include "csvedges.h"

#include "filebytes.h"
#include "graphformat.h"

#include <algorithm>
#include <cctype>

namespace {

class CsvParser {
public:
    CsvParser(std::string_view text, const std::string& fileName) : Text(text), FileName(fileName) {}

    // The fields of the next record, false at the end of the text. An empty
    // line gives no fields.
    bool Next(std::vector<std::string>& fields)
    {
        fields.clear();
        if (Pos >= Text.size())
            return false;
        RecordLine = Line;
        if (AtLineEnd()) {
            SkipLineEnd();
            return true;
        }
        for (;;) {
            fields.push_back(Field());
            if (Pos >= Text.size())
                return true;
            if (AtLineEnd()) {
                SkipLineEnd();
                return true;
            }
            ++Pos;  // the comma
        }
    }

    long long RecordLine = 1;

private:
    bool AtLineEnd() const { return Text[Pos] == '\n' || Text[Pos] == '\r'; }

    void SkipLineEnd()
    {
        if (Text[Pos] == '\r' && Pos + 1 < Text.size() && Text[Pos + 1] == '\n')
            ++Pos;
        ++Pos;
        ++Line;
        LineStart = Pos;
    }

    std::string Field()
    {
        if (Text[Pos] != '"') {
            const std::size_t start = Pos;
            while (Pos < Text.size() && Text[Pos] != ',' && !AtLineEnd()) {
                if (Text[Pos] == '"')
                    Fail("a quote inside a field that does not start with one");
                ++Pos;
            }
            return std::string(Text.substr(start, Pos - start));
        }
        const long long openLine = Line;
        const std::size_t openColumn = Pos - LineStart + 1;
        ++Pos;
        std::string field;
        for (;;) {
            const std::size_t quote = Text.find('"', Pos);
            if (quote == std::string_view::npos) {
                throw FormatError(FileName, openLine, static_cast<long long>(openColumn),
                                  "the quoted field is not closed");
            }
            AppendCounting(field, Text.substr(Pos, quote - Pos));
            Pos = quote + 1;
            if (Pos < Text.size() && Text[Pos] == '"') {
                field += '"';
                ++Pos;
                continue;
            }
            if (Pos < Text.size() && Text[Pos] != ',' && !AtLineEnd())
                Fail("a closing quote must be followed by a comma or the line's end");
            return field;
        }
    }

    // Appends quoted text, counting the line ends in it.
    void AppendCounting(std::string& field, std::string_view part)
    {
        field.append(part);
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (part[i] == '\n' || (part[i] == '\r' && (i + 1 >= part.size() || part[i + 1] != '\n'))) {
                ++Line;
                LineStart = static_cast<std::size_t>(part.data() + i + 1 - Text.data());
            }
        }
    }

    [[noreturn]] void Fail(const std::string& what)
    {
        throw FormatError(FileName, Line, static_cast<long long>(Pos - LineStart + 1), what);
    }

    std::string_view Text;
    const std::string& FileName;
    std::size_t Pos = 0;
    std::size_t LineStart = 0;
    long long Line = 1;
};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsHeader(const std::vector<std::string>& fields)
{
    if (fields.size() < 2)
        return false;
    const std::string a = Lower(fields[0]), b = Lower(fields[1]);
    return (a == "source" && b == "target") || (a == "from" && b == "to");
}

void AppendField(std::string& out, const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

ImportedGraph ParseCsvEdges(std::string_view text, const std::string& fileName)
{
    CsvParser parser(text, fileName);
    ImportedGraph graph;
    std::vector<std::string> fields;
    bool first = true;
    while (parser.Next(fields)) {
        if (fields.empty())
            continue;
        if (first && IsHeader(fields)) {
            first = false;
            continue;
        }
        first = false;
        for (std::size_t i = 0; i < std::min<std::size_t>(fields.size(), 2); ++i) {
            if (fields[i].empty())
                throw FormatError(fileName, parser.RecordLine, 0, i == 0 ? "the first name is empty" : "the second name is empty");
            if (fields[i].size() > MaxNameBytes)
                throw FormatError(fileName, parser.RecordLine, 0, "a name is longer than " + std::to_string(MaxNameBytes) + " bytes");
        }
        const std::uint32_t a = graph.VertexFor(fields[0]);
        if (fields.size() >= 2)
            graph.Edges.emplace_back(a, graph.VertexFor(fields[1]));
    }
    return graph;
}

ImportedGraph ReadCsvEdges(const std::string& fileName)
{
    return ParseCsvEdges(ReadFileBytes(fileName), fileName);
}

void WriteCsvEdges(const ZGraph& graph, TStream& out)
{
    const std::vector<std::string> keys = VertexKeys(graph);
    std::unordered_map<const ZNode*, const std::string*> keyOf;
    keyOf.reserve(keys.size());
    std::size_t ordinal = 0;
    for (const ZNode* v : graph.Nodes)
        keyOf.emplace(v, &keys[ordinal++]);

    LineWriter writer(out);
    writer.Write("source,target\r\n");
    std::string record;
    for (const ZNodeConnector* e : graph.Connectors) {
        record.clear();
        AppendField(record, *keyOf[e->First]);
        record += ',';
        AppendField(record, *keyOf[e->Second]);
        record += "\r\n";
        writer.Write(record);
    }
    for (const ZNode* v : graph.Nodes) {
        if (!v->Links.empty())
            continue;
        record.clear();
        AppendField(record, *keyOf[v]);
        record += "\r\n";
        writer.Write(record);
    }
    writer.Flush();
}
