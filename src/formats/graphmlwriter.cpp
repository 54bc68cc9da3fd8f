// The GraphML writer: see graphml.h.
//
// The document is written as text, in the layout of QXmlStreamWriter with an
// indent of one space; a name made only of plain printable ASCII goes out as
// it is, any other through QXmlStreamWriter itself, so that the bytes are the
// ones it would write. Vertex ids come from the vertex's place in the graph's
// store (vertexordinals.h).
#include "graphml.h"

#include "graphformat.h"
#include "vertexordinals.h"

#include <QByteArray>
#include <QXmlStreamWriter>

#include <string_view>

namespace {

constexpr std::string_view Head =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
    "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
    " <key id=\"label\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
    " <key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"int\"/>\n"
    " <key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"int\"/>\n"
    " <key id=\"role\" for=\"node\" attr.name=\"role\" attr.type=\"string\"/>\n"
    " <graph id=\"G\" edgedefault=\"undirected\"";
constexpr std::string_view Tail = " </graph>\n</graphml>\n";
// A graph element without children closes itself.
constexpr std::string_view EmptyTail = "/>\n</graphml>\n";

// Whether the name goes into XML text as it is: printable ASCII without
// the characters that XML escapes.
bool IsPlainText(std::string_view name)
{
    for (const char c : name)
        if (c < 0x20 || c > 0x7E || c == '<' || c == '>' || c == '&' || c == '"')
            return false;
    return true;
}

// A name as XML text: UTF-8 decoded, the characters that XML 1.0 does not
// allow (control characters, bytes that are not UTF-8) replaced by U+FFFD,
// and escaped by QXmlStreamWriter.
void AppendEscaped(std::string& out, std::string_view name)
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
    QByteArray bytes;
    {
        QXmlStreamWriter xml(&bytes);
        xml.writeStartElement(QStringLiteral("d"));
        xml.writeCharacters(text);
        xml.writeEndElement();
    }
    // "<d>" TEXT "</d>"
    out.append(bytes.constData() + 3, static_cast<std::size_t>(bytes.size()) - 7);
}

void AppendId(std::string& out, std::uint32_t ordinal)
{
    out += 'n';
    AppendDecimal(out, ordinal);
}

}  // namespace

void WriteGraphML(const ZGraph& graph, TStream& out)
{
    LineWriter writer(out);
    writer.Write(Head);
    if (graph.Nodes.empty()) {
        writer.Write(EmptyTail);
        writer.Flush();
        return;
    }
    writer.Write(">\n");
    const VertexOrdinals ordinals(graph);
    std::string text;
    std::uint32_t ordinal = 0;
    for (const ZNode* v : graph.Nodes) {
        text = "  <node id=\"";
        AppendId(text, ordinal++);
        text += "\">\n   <data key=\"x\">";
        AppendDecimal(text, v->X);
        text += "</data>\n   <data key=\"y\">";
        AppendDecimal(text, v->Y);
        // The id names a vertex that has no label: an unnamed one gets an empty label.
        text += "</data>\n   <data key=\"label\">";
        const std::string_view name = v->NameBytes();
        if (IsPlainText(name))
            text += name;
        else
            AppendEscaped(text, name);
        text += "</data>\n";
        if (v == graph.StartNode)
            text += "   <data key=\"role\">start</data>\n";
        else if (v == graph.EndNode)
            text += "   <data key=\"role\">finish</data>\n";
        text += "  </node>\n";
        writer.Write(text);
    }
    for (const ZNodeConnector* e : graph.Connectors) {
        text = "  <edge source=\"";
        AppendId(text, ordinals(e->First));
        text += "\" target=\"";
        AppendId(text, ordinals(e->Second));
        text += "\"/>\n";
        writer.Write(text);
    }
    writer.Write(Tail);
    writer.Flush();
}
