/*
 * Reads graphs from CSV text and writes them back, in either of two layouts: a list of
 * source,target names, or a node table whose edges refer to ids. CsvParser cuts the text into
 * records with a separator chosen once at the start, and ParseCsvEdges settles the layout from the
 * first record that has fields. Input that breaks the rules ends in a FormatError carrying the
 * line. The writer uses the plain list only when names alone can tell the vertices apart and each
 * has an edge; otherwise it makes up ids and reports why.
 */
#include "csvedges.h"

#include "filebytes.h"
#include "graphformat.h"
#include "vertexordinals.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// A cursor over the text that only moves forward. Pos is the next byte and LineStart the offset
// where the current line begins, so each step over a line end must update Line and LineStart
// together, or the positions in errors go wrong. The text and the file name are not copied and
// must outlive the parser.
class CsvParser {
public:
    CsvParser(std::string_view text, const std::string& fileName) : Text(text), FileName(fileName)
    {
        if (Text.substr(0, 3) == "\xEF\xBB\xBF")  // Excel's "CSV UTF-8" starts with a byte order mark
            Pos = LineStart = 3;
        // Detection starts at Pos, so it has to come after the byte order mark is skipped.
        Separator = DetectSeparator();
    }

    // The fields of the next record, false at the end of the text. An empty
    // line or a comment line gives no fields.
    bool Next(std::vector<std::string>& fields)
    {
        fields.clear();
        if (Pos >= Text.size())
            return false;
        // Kept apart from Line, which has moved past the record, and past line ends inside its
        // quotes, by the time the caller reports an error.
        RecordLine = Line;
        // "#" starts a comment only as the first byte of a record; further along a line it is
        // ordinary text. A comment that ends the text still returns true, and the next call
        // returns false.
        if (Text[Pos] == '#') {
            while (Pos < Text.size() && !AtLineEnd())
                ++Pos;
            if (Pos >= Text.size())
                return true;
        }
        if (AtLineEnd()) {
            SkipLineEnd();
            return true;
        }
        for (;;) {
            // Field stops at a separator, a line end or the end of the text, so the tests below
            // cover each way it can return.
            fields.push_back(Field());
            if (Pos >= Text.size())
                return true;
            if (AtLineEnd()) {
                SkipLineEnd();
                return true;
            }
            ++Pos;  // the separator
        }
    }

    long long RecordLine = 1;
    char Separator = ',';

private:
    // The separator of the first line that is neither empty nor a comment:
    // the one of ',' ';' and tab found most often outside quotes, ',' when
    // there is none.
    char DetectSeparator() const
    {
        // Works on its own position, so Pos is still at the first record when parsing starts.
        std::size_t at = Pos;
        while (at < Text.size() && (Text[at] == '#' || Text[at] == '\n' || Text[at] == '\r')) {
            if (Text[at] == '#')
                at = std::min(Text.size(), Text.find_first_of("\r\n", at));
            else
                ++at;
        }
        std::size_t commas = 0, semicolons = 0, tabs = 0;
        bool quoted = false;
        for (; at < Text.size(); ++at) {
            const char c = Text[at];
            // A doubled quote flips the state twice and so leaves it as it was. Line ends inside
            // quotes do not end the count.
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == '\n' || c == '\r'))
                break;
            else if (!quoted && c == ',')
                ++commas;
            else if (!quoted && c == ';')
                ++semicolons;
            else if (!quoted && c == '\t')
                ++tabs;
        }
        // On a tie the comma wins over both others, and the semicolon over the tab: one ';' and
        // one ',' give ','.
        if (semicolons > commas && semicolons >= tabs)
            return ';';
        if (tabs > commas && tabs > semicolons)
            return '\t';
        return ',';
    }

    bool AtLineEnd() const { return Text[Pos] == '\n' || Text[Pos] == '\r'; }

    void SkipLineEnd()
    {
        // "\r\n" is taken as one line end, so that it counts as one line; a lone "\r" or "\n"
        // counts too.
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
            while (Pos < Text.size() && Text[Pos] != Separator && !AtLineEnd()) {
                if (Text[Pos] == '"')
                    Fail("a quote inside a field that does not start with one");
                ++Pos;
            }
            return std::string(Text.substr(start, Pos - start));
        }
        // Reading the field moves Line and LineStart, so the place of the opening quote is saved
        // for the error about a field never closed.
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
            // Each round copies the text up to the next quote. A second quote right after it
            // stands for one quote in the field and the loop goes on: "a""b" gives a"b.
            AppendCounting(field, Text.substr(Pos, quote - Pos));
            Pos = quote + 1;
            if (Pos < Text.size() && Text[Pos] == '"') {
                field += '"';
                ++Pos;
                continue;
            }
            if (Pos < Text.size() && Text[Pos] != Separator && !AtLineEnd())
                Fail("a closing quote must be followed by a separator or the line's end");
            return field;
        }
    }

    // Appends quoted text, counting the line ends in it.
    void AppendCounting(std::string& field, std::string_view part)
    {
        field.append(part);
        for (std::size_t i = 0; i < part.size(); ++i) {
            // A "\r" before "\n" is passed over and the pair counts once, at the "\n".
            if (part[i] == '\n' || (part[i] == '\r' && (i + 1 >= part.size() || part[i + 1] != '\n'))) {
                ++Line;
                // part must be a view into Text itself: the offset comes from the distance between
                // the two pointers, which a copy would make meaningless.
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
    // The unsigned char parameter matters, since std::tolower is undefined for negative values
    // other than EOF, which bytes above 127 can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsHeader(const std::vector<std::string>& fields)
{
    if (fields.size() < 2)
        return false;
    const std::string a = Lower(fields[0]), b = Lower(fields[1]);
    // Only these two pairs count, in this order; "from,target" is read as an edge. Further columns
    // are allowed.
    return (a == "source" && b == "target") || (a == "from" && b == "to");
}

bool IsNodeTableHeader(const std::vector<std::string>& fields)
{
    static const char* const names[] = {"id", "label", "source", "target"};
    if (fields.size() < 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (Lower(fields[i]) != names[i])
            return false;
    return true;
}

void CheckName(const std::string& name, const std::string& fileName, long long line)
{
    if (name.size() > MaxNameBytes)
        throw FormatError(fileName, line, 0, "a name is longer than " + std::to_string(MaxNameBytes) + " bytes");
}

// A row of the node table: a vertex ("id,label,,") or an edge (",,source,target").
void ReadNodeTableRow(ImportedGraph& graph, std::vector<std::string>& fields, const std::string& fileName, long long line)
{
    // Pads short rows, so that "n1,Ann" can be read as four fields. Extra fields stay and have
    // their length checked, but are not used.
    fields.resize(std::max<std::size_t>(fields.size(), 4));
    for (const std::string& field : fields)
        CheckName(field, fileName, line);
    // An id decides: the row is a vertex, and its source and target fields are not looked at.
    if (!fields[0].empty()) {
        if (!graph.AddVertex(fields[0], ImportedGraph::Vertex{fields[1]}))
            throw FormatError(fileName, line, 0, "the id \"" + fields[0] + "\" is given twice");
        return;
    }
    if (fields[2].empty() || fields[3].empty())
        throw FormatError(fileName, line, 0, "a row needs an id or both a source and a target");
    std::optional<std::uint32_t> ends[2];
    for (int i = 0; i < 2; ++i) {
        // Looks up only ids from earlier rows, so a vertex's row must come before the edges that
        // name it.
        ends[i] = graph.FindVertex(fields[2 + i]);
        if (!ends[i])
            throw FormatError(fileName, line, 0, "the edge names an unknown id \"" + fields[2 + i] + "\"");
    }
    graph.Edges.emplace_back(*ends[0], *ends[1]);
}

// Appends the field, quoted when it holds a separator, a quote or a line
// end, or starts with "#": one pass over its bytes decides.
void AppendField(std::string& out, std::string_view field)
{
    // The table is built once, on the first call. It holds all three separators, though the writer
    // uses only the comma, because the reader guesses the separator by counting them outside
    // quotes.
    static const auto special = [] {
        std::array<bool, 256> table{};
        for (const unsigned char c : std::string_view(",;\t\"\r\n"))
            table[c] = true;
        return table;
    }();
    // Without quotes, a name starting with "#" at the start of a record would be read back as a
    // comment.
    bool quote = !field.empty() && field[0] == '#';
    for (std::size_t i = 0; i < field.size() && !quote; ++i)
        quote = special[static_cast<unsigned char>(field[i])];
    if (!quote) {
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

// Whether every vertex can be written as its name in a source,target list:
// each has a name of its own and an edge. Counts the ones that cannot.
bool NamesFitEdgeList(const ZGraph& graph, std::size_t& unnamed, std::size_t& repeated, std::size_t& alone)
{
    std::unordered_map<std::string_view, std::uint32_t> uses;
    uses.reserve(graph.Nodes.size());
    unnamed = repeated = alone = 0;
    for (const ZNode* v : graph.Nodes) {
        if (v->NameBytes().empty())
            ++unnamed;
        else if (++uses[v->NameBytes()] == 2)
            repeated += 2;
        else if (uses[v->NameBytes()] > 2)
            ++repeated;
        // Counted independently of the name, so a vertex can be in two of the counts.
        if (v->Links.empty())
            ++alone;
    }
    return unnamed == 0 && repeated == 0 && alone == 0;
}

}  // namespace

ImportedGraph ParseCsvEdges(std::string_view text, const std::string& fileName)
{
    CsvParser parser(text, fileName);
    ImportedGraph graph;
    // A row of a node table or an edge list takes at least a few bytes, most
    // take ten or more: room on the large side (only what is filled is
    // touched), so that the lists never grow by copying.
    graph.Reserve(text.size() / 16, text.size() / 8);
    std::vector<std::string> fields;
    bool first = true, nodeTable = false;
    // The header's "weight" and "label" columns, as Gephi's edge tables have them.
    std::size_t weight = SIZE_MAX, label = SIZE_MAX;
    while (parser.Next(fields)) {
        if (fields.empty())
            continue;
        // Only the first record with fields can be a header; a later "source,target" is an edge
        // between two names. A first record that is no header falls through and is read as data.
        if (first && (IsHeader(fields) || IsNodeTableHeader(fields))) {
            nodeTable = IsNodeTableHeader(fields);
            // Starts after the two name columns. A node table skips the loop, as its second column
            // is the label of a vertex.
            for (std::size_t i = 2; i < fields.size() && !nodeTable; ++i) {
                const std::string name = Lower(fields[i]);
                if (name == "weight")
                    weight = i;
                else if (name == "label")
                    label = i;
            }
            first = false;
            continue;
        }
        first = false;
        if (nodeTable) {
            ReadNodeTableRow(graph, fields, fileName, parser.RecordLine);
            continue;
        }
        for (std::size_t i = 0; i < std::min<std::size_t>(fields.size(), 2); ++i) {
            if (fields[i].empty())
                throw FormatError(fileName, parser.RecordLine, 0, i == 0 ? "the first name is empty" : "the second name is empty");
            CheckName(fields[i], fileName, parser.RecordLine);
        }
        // A row with a single name still asks for its vertex but adds no edge.
        const std::uint32_t a = graph.VertexFor(fields[0]);
        if (fields.size() >= 2)
            graph.Edges.emplace_back(a, graph.VertexFor(fields[1]));
        // Without such a column the index is SIZE_MAX, the size test fails and 0 is added. Only
        // the number of filled fields is kept, not their contents.
        graph.EdgeWeights += weight < fields.size() && !fields[weight].empty();
        graph.EdgeLabels += label < fields.size() && !fields[label].empty();
    }
    return graph;
}

ImportedGraph ReadCsvEdges(const std::string& fileName)
{
    return ParseCsvEdges(ReadFileBytes(fileName), fileName);
}

void WriteCsvEdges(const ZGraph& graph, TStream& out, const MessageHandler& onMessage)
{
    std::size_t unnamed = 0, repeated = 0, alone = 0;
    // A graph without vertices passes the test too and gives just the header line.
    const bool plain = NamesFitEdgeList(graph, unnamed, repeated, alone);
    LineWriter writer(out);
    std::string record;
    if (plain) {
        writer.Write("source,target\n");
        for (const ZNodeConnector* e : graph.Connectors) {
            record.clear();
            AppendField(record, e->First->NameBytes());
            record += ',';
            AppendField(record, e->Second->NameBytes());
            record += '\n';
            writer.Write(record);
        }
        writer.Flush();
        return;
    }
    // Ids "n0", "n1", ... by the vertex's place in the store.
    const VertexOrdinals ordinals(graph);
    writer.Write("id,label,source,target\n");
    std::uint32_t ordinal = 0;
    // Vertices are written before edges because ReadNodeTableRow refuses an edge whose ids it has
    // not met. The running ordinal has to agree with the numbers VertexOrdinals gives for the
    // edges below, or they would name other vertices. A vertex without a name gives a row like
    // "n3,,,".
    for (const ZNode* v : graph.Nodes) {
        record = "n";
        AppendDecimal(record, ordinal++);
        record += ',';
        AppendField(record, v->NameBytes());
        record += ",,\n";
        writer.Write(record);
    }
    for (const ZNodeConnector* e : graph.Connectors) {
        // The two empty fields in front mark the row as an edge: ",,n0,n2" joins the vertices
        // written as n0 and n2.
        record = ",,n";
        AppendDecimal(record, ordinals(e->First));
        record += ",n";
        AppendDecimal(record, ordinals(e->Second));
        record += '\n';
        writer.Write(record);
    }
    writer.Flush();
    // Told after the flush, so a failure that throws while writing gives no message about a
    // finished node table. The handler may be empty, hence the test.
    if (onMessage) {
        onMessage("a source,target list cannot keep every vertex (" + std::to_string(unnamed) + " without a name, " +
                  std::to_string(repeated) + " with a repeated name, " + std::to_string(alone) +
                  " without edges): written as a node table, rows \"id,label,,\" for the vertices and \",,source,target\" "
                  "for the edges between ids");
    }
}
