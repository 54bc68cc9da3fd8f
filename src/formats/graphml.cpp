// The GraphML reader: see graphml.h.
#include "graphml.h"

#include "graphformat.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <optional>

namespace {

const QString YedNamespace = QStringLiteral("http://www.yworks.com/xml/graphml");

// yEd's geometry is in pixels; its default node, 30 pixels wide, is one cell.
constexpr double YedPixelsPerCell = 30;

// What a key stands for, known by its attr.name (its id when it has none).
enum KeyKind { Label, Name, X, Y, Role, Weight, KindCount };

// The value of each kind of key, where an element has one.
using KeyValues = std::array<std::optional<QString>, KindCount>;

// What a <data> element holds: its own text, and what yEd's graphics in it
// give (the first label with text, the first geometry as x, y, width, height).
struct DataContent {
    QString Text;
    std::optional<QString> YedLabel;
    std::optional<std::array<double, 4>> YedBox;
};

// An edge that names a vertex not read yet: resolved at the end.
struct PendingEdge {
    std::size_t Index;  // in the graph's edges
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
        for (QXmlStreamReader::TokenType token = Next(); token != QXmlStreamReader::EndDocument; token = Next()) {
            if (token != QXmlStreamReader::StartElement || Xml.name() == u"graphml")
                continue;  // the children of <graphml> follow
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
    // The next token, counting the depth of elements; a document type,
    // an entity, elements nested too deep and XML errors are refused.
    QXmlStreamReader::TokenType Next()
    {
        if (Xml.atEnd())
            Fail("the document ends too early");
        const QXmlStreamReader::TokenType token = Xml.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (++Depth > MaxXmlDepth)
                Fail("the elements are nested deeper than " + std::to_string(MaxXmlDepth) + " levels");
            break;
        case QXmlStreamReader::EndElement:
            --Depth;
            break;
        case QXmlStreamReader::DTD:
            Fail("a document type declaration is not accepted");
        case QXmlStreamReader::EntityReference:
            Fail("the entity reference \"" + Xml.name().toString().toStdString() + "\" is not expanded");
        case QXmlStreamReader::Invalid: {
            std::string what = Xml.errorString().toStdString();
            if (!what.empty() && what.back() == '.')
                what.pop_back();  // the message gets its full stop where it is shown
            Fail(what);
        }
        default:
            break;
        }
        return token;
    }

    // Moves to the next child element of the current one; false at its end.
    bool NextChild()
    {
        const int depth = Depth;
        for (;;) {
            const QXmlStreamReader::TokenType token = Next();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement && Depth < depth)
                return false;
        }
    }

    // Skips the current element with everything it holds.
    void Skip()
    {
        const int depth = Depth;
        while (Depth >= depth)
            Next();
    }

    // The text directly inside the current element; child elements are skipped.
    QString OwnText()
    {
        const int depth = Depth;
        QString text;
        while (Depth >= depth) {
            if (Next() == QXmlStreamReader::Characters && Depth == depth) {
                text += Xml.text();
                CheckLength(text);
            }
        }
        return text;
    }

    QString Attribute(const char* name)
    {
        const QString value = Xml.attributes().value(QLatin1String(name)).toString();
        CheckLength(value);
        return value;
    }

    bool HasAttribute(const char* name) const { return Xml.attributes().hasAttribute(QLatin1String(name)); }

    double AttributeNumber(const char* name)
    {
        const double value = Attribute(name).toDouble();
        return std::isfinite(value) ? value : 0;
    }

    void CheckLength(const QString& value)
    {
        if (static_cast<std::size_t>(value.size()) > MaxNameBytes)
            Fail("a value is longer than " + std::to_string(MaxNameBytes) + " characters");
    }

    // A <data> element: its text, and the label and geometry of yEd's
    // graphics (y:ShapeNode, y:GenericNode, y:ProxyAutoBoundsNode, ...) at
    // any depth; every other element in it is passed over. Of a group's
    // realizers only the active one counts.
    DataContent ReadData()
    {
        DataContent content;
        const int depth = Depth;
        int realizers = -1, active = 0, realizer = -1;  // depth of y:Realizers, its active child, the child seen
        while (Depth >= depth) {
            const QXmlStreamReader::TokenType token = Next();
            if (token == QXmlStreamReader::Characters && Depth == depth) {
                content.Text += Xml.text();
                CheckLength(content.Text);
            } else if (token == QXmlStreamReader::EndElement && Depth < realizers) {
                realizers = -1;
            } else if (token == QXmlStreamReader::StartElement) {
                if (Depth == realizers + 1 && realizers >= 0 && ++realizer != active) {
                    Skip();
                    continue;
                }
                if (Xml.namespaceUri() != YedNamespace)
                    continue;
                if (Xml.name() == u"Realizers") {
                    realizers = Depth;
                    active = Attribute("active").toInt();
                    realizer = -1;
                } else if (Xml.name() == u"NodeLabel" || Xml.name() == u"EdgeLabel") {
                    const QString label = OwnText();
                    if (!content.YedLabel && !label.trimmed().isEmpty())
                        content.YedLabel = label;
                } else if (Xml.name() == u"Geometry" && !content.YedBox) {
                    content.YedBox = {AttributeNumber("x"), AttributeNumber("y"), AttributeNumber("width"),
                                      AttributeNumber("height")};
                }
            }
        }
        return content;
    }

    void ReadKey()
    {
        const QString id = Attribute("id");
        const QString domain = Attribute("for");
        QString name = Attribute("attr.name").toLower();
        if (name.isEmpty())
            name = id.toLower();
        const bool all = domain.isEmpty() || domain == u"all";
        std::optional<KeyKind> kind;
        if ((all || domain == u"node") && (name == u"label" || name == u"name" || name == u"x" || name == u"y" ||
                                           name == u"role")) {
            kind = name == u"label" ? Label : name == u"name" ? Name : name == u"x" ? X : name == u"y" ? Y : Role;
            NodeKeys.insert(id, *kind);
        }
        std::optional<KeyKind> edgeKind;
        if ((all || domain == u"edge") && (name == u"label" || name == u"weight")) {
            edgeKind = name == u"label" ? Label : Weight;
            EdgeKeys.insert(id, *edgeKind);
        }
        while (NextChild()) {
            if (Xml.name() != u"default") {
                Skip();
                continue;
            }
            const QString value = OwnText();
            if (kind)
                NodeDefaults[*kind] = value;
            if (edgeKind)
                EdgeDefaults[*edgeKind] = value;
        }
    }

    // A graph, and the graphs nested in its nodes (yEd's groups): their
    // vertices and edges all join the one graph read.
    void ReadGraph()
    {
        if (Attribute("edgedefault") == u"directed")
            Graph.Directed = true;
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
        if (!HasAttribute("id"))
            Fail("a <node> has no id");
        const QString id = Attribute("id");
        KeyValues values = NodeDefaults;
        DataContent yed;
        bool added = false;
        auto add = [&] {
            AddVertex(id, values, yed, line, column);
            added = true;
        };
        while (NextChild()) {
            if (Xml.name() == u"graph") {
                if (!added)
                    add();  // a group comes before its members
                ReadGraph();
                continue;
            }
            if (Xml.name() != u"data") {
                Skip();
                continue;
            }
            const auto kind = NodeKeys.find(Attribute("key"));
            DataContent content = ReadData();
            if (kind != NodeKeys.end())
                values[*kind] = std::move(content.Text);
            if (!yed.YedLabel)
                yed.YedLabel = std::move(content.YedLabel);
            if (!yed.YedBox)
                yed.YedBox = content.YedBox;
        }
        if (!added)
            add();
    }

    // The name is the label, else yEd's label, else the name, else the id.
    void AddVertex(const QString& id, const KeyValues& values, const DataContent& yed, qint64 line, qint64 column)
    {
        ImportedGraph::Vertex vertex;
        vertex.Name = values[Label].value_or(yed.YedLabel.value_or(values[Name].value_or(id))).toStdString();
        if (values[X] && values[Y]) {
            vertex.X = Number(*values[X], "x", line, column);
            vertex.Y = Number(*values[Y], "y", line, column);
            vertex.Placed = true;
        } else if (yed.YedBox) {
            const auto& [x, y, width, height] = *yed.YedBox;
            vertex.X = (x + width / 2) / YedPixelsPerCell;
            vertex.Y = (y + height / 2) / YedPixelsPerCell;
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
        if (!HasAttribute("source") || !HasAttribute("target"))
            Fail("an <edge> needs a source and a target");
        const QString source = Attribute("source"), target = Attribute("target");
        const auto a = Graph.FindVertex(source.toStdString()), b = Graph.FindVertex(target.toStdString());
        if (a && b)
            Graph.Edges.emplace_back(*a, *b);
        else {
            Pending.push_back(PendingEdge{Graph.Edges.size(), source, target, Xml.lineNumber(), Xml.columnNumber()});
            Graph.Edges.emplace_back(0, 0);
        }
        if (Attribute("directed") == u"true")
            Graph.Directed = true;
        KeyValues values = EdgeDefaults;
        bool yedLabel = false;
        while (NextChild()) {
            if (Xml.name() != u"data") {
                Skip();
                continue;
            }
            const auto kind = EdgeKeys.find(Attribute("key"));
            DataContent content = ReadData();
            if (kind != EdgeKeys.end())
                values[*kind] = std::move(content.Text);
            yedLabel = yedLabel || content.YedLabel;
        }
        if (yedLabel || !values[Label].value_or(QString()).trimmed().isEmpty())
            ++Graph.EdgeLabels;
        if (values[Weight])
            ++Graph.EdgeWeights;
    }

    // The edges that named vertices read after them, in file order.
    void ResolveEdges()
    {
        for (const PendingEdge& edge : Pending) {
            const auto a = Graph.FindVertex(edge.Source.toStdString());
            const auto b = Graph.FindVertex(edge.Target.toStdString());
            if (!a || !b)
                FailAt(edge.Line, edge.Column,
                       "the edge names an unknown vertex \"" + (a ? edge.Target : edge.Source).toStdString() + "\"");
            Graph.Edges[edge.Index] = {*a, *b};
        }
    }

    [[noreturn]] void Fail(const std::string& what) { FailAt(Xml.lineNumber(), Xml.columnNumber(), what); }
    [[noreturn]] void FailAt(qint64 line, qint64 column, const std::string& what)
    {
        throw FormatError(FileName, line, column, what);
    }

    std::string FileName;
    QXmlStreamReader Xml;
    int Depth = 0;  // of the element last started, 0 outside the root
    QHash<QString, KeyKind> NodeKeys, EdgeKeys;
    KeyValues NodeDefaults, EdgeDefaults;
    std::vector<PendingEdge> Pending;
    ImportedGraph Graph;
};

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
