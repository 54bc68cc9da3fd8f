// The GraphML reader: see graphml.h. It follows the elements as expat
// reports them (graphmlreader.h); what each element adds is in
// graphmlelements.cpp.
#include "graphml.h"

#include "filebytes.h"
#include "graphformat.h"
#include "graphmlreader.h"
#include "graphmltext.h"
#include "gzipfile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace graphml {

namespace {

// An attribute's value as expat gives it, or none.
const char* Find(const char* const* attributes, const char* name)
{
    for (; *attributes; attributes += 2)
        if (std::strcmp(name, attributes[0]) == 0)
            return attributes[1];
    return nullptr;
}

}  // namespace

ImportedGraph GraphmlReader::Read(const XmlParser::Source& source)
{
    Parser.Parse(source);
    if (!SawGraph)
        Parser.Fail("the file holds no <graph> element");
    ResolveEdges();
    return std::move(Graph);
}

std::optional<ImportedGraph> GraphmlReader::ReadPlain(const XmlParser::Source& source)
{
    try {
        if (!Parser.ParsePlain(source) || !SawGraph)
            return std::nullopt;
        ResolveEdges();
    } catch (const FormatError&) {
        return std::nullopt;
    }
    return std::move(Graph);
}

void GraphmlReader::StartElement(XmlName name, const char* const* attributes)
{
    CheckTextLength();
    Attributes = attributes;
    Open(name);
    Parser.WantText(WantsText());
}

void GraphmlReader::EndElement()
{
    CheckTextLength();
    Close();
    Parser.WantText(WantsText());
}

void GraphmlReader::Text(std::string_view text)
{
    switch (Modes.back()) {
    case Mode::KeyDefault:
    case Mode::YedLabel:
        Append(OwnText, text);
        return;
    case Mode::Data:
        Append(DataText, text);
        return;
    default:
        return;
    }
}

void GraphmlReader::BlockEnds()
{
    for (std::size_t i = 0; i < NodeCount; ++i)
        if (!Nodes[i].Place)
            Nodes[i].Place = Parser.PlaceOf(Nodes[i].Offset);
}

// Room for the vertices and edges of a file of the size (an estimate
// on the large side: memory that no vertex reaches is never touched).
void GraphmlReader::Reserve(std::size_t fileBytes)
{
    Graph.Reserve(fileBytes / 64, fileBytes / 64);
}

// Whether the element at hand has text that counts: expat reports no
// other text, such as the blanks between elements.
bool GraphmlReader::WantsText() const
{
    return !Modes.empty() && (Modes.back() == Mode::Data || Modes.back() == Mode::KeyDefault || Modes.back() == Mode::YedLabel);
}

void GraphmlReader::Open(XmlName name)
{
    switch (Modes.empty() ? Mode::Document : Modes.back()) {
    case Mode::Document:
        if (name.Local == "graphml")
            Modes.push_back(Mode::Document);
        else if (name.Local == "key")
            StartKey();
        else if (name.Local == "graph" && !SawGraph)
            StartGraph();
        else
            Modes.push_back(Mode::Skip);
        return;
    case Mode::Key:
        OwnText.clear();
        Modes.push_back(name.Local == "default" ? Mode::KeyDefault : Mode::Skip);
        return;
    case Mode::Graph:
        if (name.Local == "node")
            StartNode();
        else if (name.Local == "edge")
            StartEdge();
        else
            Modes.push_back(Mode::Skip);
        return;
    case Mode::Node:
        if (name.Local == "graph") {
            if (!Nodes[NodeCount - 1].Added)
                AddVertex(Nodes[NodeCount - 1]);
            StartGraph();
        } else if (name.Local == "data") {
            StartData(NodeKeys);
        } else {
            Modes.push_back(Mode::Skip);
        }
        return;
    case Mode::Edge:
        if (name.Local == "data")
            StartData(EdgeKeys);
        else
            Modes.push_back(Mode::Skip);
        return;
    case Mode::Data:
    case Mode::InData:
        StartInData(name);
        return;
    case Mode::Skip:
    case Mode::KeyDefault:
    case Mode::YedLabel:
        Modes.push_back(Mode::Skip);
        return;
    }
}

void GraphmlReader::Close()
{
    const Mode mode = Modes.back();
    Modes.pop_back();
    switch (mode) {
    case Mode::KeyDefault:
        if (KeyNodeKind)
            NodeDefaults[*KeyNodeKind] = OwnText;
        if (KeyEdgeKind)
            EdgeDefaults[*KeyEdgeKind] = OwnText;
        return;
    case Mode::Graph:
        SawGraph = SawGraph || Modes.empty() || Modes.back() == Mode::Document;
        return;
    case Mode::Node: {
        NodeFrame& node = Nodes[NodeCount - 1];
        if (!node.Added)
            AddVertex(node);
        --NodeCount;
        return;
    }
    case Mode::Edge:
        if (EdgeYedLabel || !IsBlank(EdgeValues[Label].value_or(std::string())))
            ++Graph.EdgeLabels;
        if (EdgeValues[Weight])
            ++Graph.EdgeWeights;
        return;
    case Mode::Data:
        EndData();
        return;
    case Mode::InData:
        if (Parser.Depth() <= Realizers)
            Realizers = -1;
        return;
    case Mode::YedLabel:
        if (!DataYed.Label && !IsBlank(OwnText))
            DataYed.Label = OwnText;
        return;
    case Mode::Document:
    case Mode::Key:
    case Mode::Skip:
        return;
    }
}

bool GraphmlReader::TooLong(std::string_view value)
{
    return value.size() > MaxNameBytes && Utf16Length(value) > MaxNameBytes;
}

void GraphmlReader::FailTooLong(XmlPlace place)
{
    Parser.FailAt(place, "a value is longer than " + std::to_string(MaxNameBytes) + " characters");
}

// Text too long is an error where its run of text ends, just past the
// "<" that ends it; what comes after the limit is not kept.
void GraphmlReader::Append(std::string& to, std::string_view text)
{
    if (Overlong)
        return;
    to.append(text);
    Overlong = TooLong(to);
}

void GraphmlReader::CheckTextLength()
{
    if (Overlong)
        FailTooLong(Parser.PlaceOf(Parser.Start() + 1));
}

void GraphmlReader::CheckLength(std::string_view value)
{
    if (TooLong(value))
        FailTooLong(Parser.Place());
}

// The attribute's value ("" when it has none).
std::string_view GraphmlReader::Attribute(const char* name)
{
    const char* value = Find(Attributes, name);
    const std::string_view text = value ? std::string_view(value) : std::string_view();
    CheckLength(text);
    return text;
}

bool GraphmlReader::HasAttribute(const char* name) const
{
    return Find(Attributes, name) != nullptr;
}

}  // namespace graphml

// A file of plain XML is read without expat; any other, or one with an
// error, is read (again) with expat, which places errors. Only a file that
// can be read twice is read without expat: a regular file, or gzip's bytes.
ImportedGraph ReadGraphML(const std::string& fileName)
{
    if (IsGzipFile(fileName)) {
        const std::string bytes = ReadFileBytes(fileName);
        std::size_t at = 0;
        const auto source = [&](char* buffer, std::size_t size) {
            const std::size_t count = std::min(size, bytes.size() - at);
            std::copy_n(bytes.data() + at, count, buffer);
            at += count;
            return count;
        };
        if (auto graph = graphml::GraphmlReader(fileName).ReadPlain(source))
            return std::move(*graph);
        at = 0;
        return graphml::GraphmlReader(fileName).Read(source);
    }
    // A pipe or a device is opened once only: its bytes would be gone for a
    // second reader (and one that opens it, then closes it unread, can leave
    // a second one waiting for a writer that has ended).
    if (IsRegularFile(fileName)) {
        FileStream in(fileName, FileStream::Mode::Read);
        if (in.SizeHint() > 0 && in.ReadLimit() == std::numeric_limits<std::size_t>::max()) {
            graphml::GraphmlReader reader(fileName);
            reader.Reserve(in.SizeHint());
            if (auto graph = reader.ReadPlain([&](char* buffer, std::size_t size) { return in.Read(buffer, size); }))
                return std::move(*graph);
        }
    }
    FileStream in(fileName, FileStream::Mode::Read);
    graphml::GraphmlReader reader(fileName);
    reader.Reserve(in.SizeHint());
    return reader.Read([&](char* buffer, std::size_t size) { return in.Read(buffer, size); });
}
