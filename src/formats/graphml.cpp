#include "graphml.h"

#include "graphformat.h"
#include "streamdevice.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

const QString Namespace = QStringLiteral("http://graphml.graphdrawing.org/xmlns");

enum VertexKey { Other, Label, X, Y, Role, KeyCount };

// The value of each vertex key, where it has one.
using KeyValues = std::array<std::optional<QString>, KeyCount>;

struct PendingEdge {
    QString Source, Target;
    qint64 Line, Column;
};

class Reader {
public:
    explicit Reader(const std::string& fileName) : FileName(fileName) {}

    ImportedGraph Read(QIODevice& device)
    {
        Xml.setDevice(&device);
        bool sawGraph = false;
        while (NextStart()) {
            if (Xml.name() == u"graphml")
                continue;  // its children follow
            if (Xml.name() == u"key")
                ReadKey();
            else if (Xml.name() == u"graph" && !sawGraph) {
                ReadGraph();
                sawGraph = true;
            } else
                Skip();
        }
        if (!sawGraph)
            Fail("the file holds no <graph> element");
        ResolveEdges();
        return std::move(Graph);
    }

private:
    // Moves to the next start element at any depth; false at the end of the document.
    bool NextStart() { return NextElement(false); }
    // Moves to the next child element of the current one; false at its end.
    bool NextChild() { return NextElement(true); }

    bool NextElement(bool childOnly)
    {
        while (!Xml.atEnd()) {
            const QXmlStreamReader::TokenType token = Xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement && childOnly)
                return false;
            if (token == QXmlStreamReader::DTD)
                Fail("a document type declaration is not accepted");
            if (token == QXmlStreamReader::EntityReference)
                Fail("the entity reference \"" + Xml.name().toString().toStdString() + "\" is not expanded");
        }
        CheckXml();
        return false;
    }

    // Skips the current element with everything it holds.
    void Skip()
    {
        for (int depth = 1; depth > 0 && !Xml.atEnd();) {
            const QXmlStreamReader::TokenType token = Xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                ++depth;
            else if (token == QXmlStreamReader::EndElement)
                --depth;
            else if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                Fail("an entity is not expanded");
        }
        CheckXml();
    }

    QString Attribute(const char* name)
    {
        const QString value = Xml.attributes().value(QLatin1String(name)).toString();
        CheckLength(value);
        return value;
    }

    void CheckLength(const QString& value)
    {
        if (static_cast<std::size_t>(value.size()) > MaxNameBytes)
            Fail("a value is longer than " + std::to_string(MaxNameBytes) + " characters");
    }

    // The text of the current element (which must hold only text).
    QString Text()
    {
        const QString text = Xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        CheckXml();
        CheckLength(text);
        return text;
    }

    void ReadKey()
    {
        const QString id = Attribute("id");
        const QString domain = Attribute("for");
        QString name = Attribute("attr.name");
        if (name.isEmpty())
            name = id;
        const bool forNodes = domain.isEmpty() || domain == u"node" || domain == u"all";
        VertexKey kind = Other;
        if (forNodes && name == u"label")
            kind = Label;
        else if (forNodes && name == u"x")
            kind = X;
        else if (forNodes && name == u"y")
            kind = Y;
        else if (forNodes && name == u"role")
            kind = Role;
        if (kind != Other)
            Keys.insert(id, kind);
        while (NextChild()) {
            if (Xml.name() == u"default" && kind != Other)
                Defaults[kind] = Text();
            else
                Skip();
        }
    }

    void ReadGraph()
    {
        while (NextChild()) {
            if (Xml.name() == u"node")
                ReadNode();
            else if (Xml.name() == u"edge")
                ReadEdge();
            else
                Skip();
        }
    }

    void ReadNode()
    {
        const qint64 line = Xml.lineNumber(), column = Xml.columnNumber();
        const QString id = Attribute("id");
        if (id.isEmpty())
            Fail("a <node> has no id");
        KeyValues values = Defaults;
        while (NextChild()) {
            if (Xml.name() == u"graph")
                Fail("a nested graph is not supported");
            if (Xml.name() != u"data") {
                Skip();
                continue;
            }
            const auto kind = Keys.find(Attribute("key"));
            const QString text = Text();
            if (kind != Keys.end())
                values[*kind] = text;
        }
        ImportedGraph::Vertex vertex;
        vertex.Name = values[Label].value_or(id).toStdString();
        if (values[X] && values[Y]) {
            vertex.X = Number(*values[X], "x", line, column);
            vertex.Y = Number(*values[Y], "y", line, column);
            vertex.Placed = true;
        }
        const std::uint32_t index = static_cast<std::uint32_t>(Graph.Vertices.size());
        if (!Graph.AddVertex(id.toStdString(), std::move(vertex)))
            FailAt(line, column, "the vertex id \"" + id.toStdString() + "\" is used twice");
        const QString role = values[Role].value_or(QString()).trimmed().toLower();
        if (role == u"start" && !Graph.Start)
            Graph.Start = index;
        else if (role == u"finish" && !Graph.Finish)
            Graph.Finish = index;
    }

    double Number(const QString& text, const char* what, qint64 line, qint64 column)
    {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value))
            FailAt(line, column, std::string("the vertex's ") + what + " \"" + text.left(40).toStdString() +
                                     "\" is not a number");
        return value;
    }

    void ReadEdge()
    {
        PendingEdge edge{Attribute("source"), Attribute("target"), Xml.lineNumber(), Xml.columnNumber()};
        if (edge.Source.isEmpty() || edge.Target.isEmpty())
            Fail("an <edge> needs a source and a target");
        Edges.push_back(std::move(edge));
        Skip();
    }

    void ResolveEdges()
    {
        Graph.Edges.reserve(Edges.size());
        for (const PendingEdge& edge : Edges) {
            const auto a = Graph.FindVertex(edge.Source.toStdString());
            const auto b = Graph.FindVertex(edge.Target.toStdString());
            if (!a || !b)
                FailAt(edge.Line, edge.Column,
                       "the edge names an unknown vertex \"" + (a ? edge.Target : edge.Source).toStdString() + "\"");
            Graph.Edges.emplace_back(*a, *b);
        }
    }

    void CheckXml()
    {
        if (Xml.hasError())
            Fail(Xml.errorString().toStdString());
    }

    [[noreturn]] void Fail(const std::string& what) { FailAt(Xml.lineNumber(), Xml.columnNumber(), what); }
    [[noreturn]] void FailAt(qint64 line, qint64 column, const std::string& what)
    {
        throw FormatError(FileName, line, column, what);
    }

    std::string FileName;
    QXmlStreamReader Xml;
    QHash<QString, VertexKey> Keys;
    KeyValues Defaults;
    std::vector<PendingEdge> Edges;
    ImportedGraph Graph;
};

void WriteKey(QXmlStreamWriter& xml, const char* name, const char* type)
{
    xml.writeStartElement(QStringLiteral("key"));
    xml.writeAttribute(QStringLiteral("id"), QLatin1String(name));
    xml.writeAttribute(QStringLiteral("for"), QStringLiteral("node"));
    xml.writeAttribute(QStringLiteral("attr.name"), QLatin1String(name));
    xml.writeAttribute(QStringLiteral("attr.type"), QLatin1String(type));
    xml.writeEndElement();
}

// A name as XML text: UTF-8 decoded, and the characters that XML 1.0 does
// not allow (control characters, bytes that are not UTF-8) replaced by U+FFFD.
QString XmlText(std::string_view name)
{
    QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
        const bool pairStart = QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pairStart)
            ++i;
        else if (control || QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

void WriteData(QXmlStreamWriter& xml, const QString& key, const QString& value)
{
    xml.writeStartElement(QStringLiteral("data"));
    xml.writeAttribute(QStringLiteral("key"), key);
    xml.writeCharacters(value);
    xml.writeEndElement();
}

}  // namespace

ImportedGraph ReadGraphML(const std::string& fileName)
{
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("Cannot open file", fileName);
    ImportedGraph graph = Reader(fileName).Read(file);
    if (file.error() != QFileDevice::NoError)
        throw FileError("Cannot read file", fileName);
    return graph;
}

void WriteGraphML(const ZGraph& graph, TStream& out)
{
    StreamDevice device(out);
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("graphml"));
    xml.writeDefaultNamespace(Namespace);
    xml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    xml.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("schemaLocation"),
                       Namespace + QStringLiteral(" http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd"));
    WriteKey(xml, "label", "string");
    WriteKey(xml, "x", "int");
    WriteKey(xml, "y", "int");
    WriteKey(xml, "role", "string");
    xml.writeStartElement(QStringLiteral("graph"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("G"));
    xml.writeAttribute(QStringLiteral("edgedefault"), QStringLiteral("undirected"));

    QHash<const ZNode*, QString> ids;
    ids.reserve(static_cast<qsizetype>(graph.Nodes.size()));
    const QString x = QStringLiteral("x"), y = QStringLiteral("y"), label = QStringLiteral("label"),
                  role = QStringLiteral("role");
    std::size_t ordinal = 0;
    for (const ZNode* v : graph.Nodes) {
        const QString id = QLatin1Char('n') + QString::number(ordinal++);
        ids.insert(v, id);
        xml.writeStartElement(QStringLiteral("node"));
        xml.writeAttribute(QStringLiteral("id"), id);
        WriteData(xml, x, QString::number(v->X));
        WriteData(xml, y, QString::number(v->Y));
        // The id names a vertex that has no label: an unnamed one gets an empty label.
        WriteData(xml, label, XmlText(v->NameBytes()));
        if (v == graph.StartNode)
            WriteData(xml, role, QStringLiteral("start"));
        else if (v == graph.EndNode)
            WriteData(xml, role, QStringLiteral("finish"));
        xml.writeEndElement();
    }
    for (const ZNodeConnector* e : graph.Connectors) {
        xml.writeEmptyElement(QStringLiteral("edge"));
        xml.writeAttribute(QStringLiteral("source"), ids.value(e->First));
        xml.writeAttribute(QStringLiteral("target"), ids.value(e->Second));
    }
    xml.writeEndDocument();
    device.Finish();
    if (xml.hasError())
        throw StreamError("Cannot write the GraphML file");
}
