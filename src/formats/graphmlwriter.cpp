// The GraphML writer: see graphml.h.
#include "graphml.h"

#include "graphformat.h"
#include "streamdevice.h"

#include <QHash>
#include <QXmlStreamWriter>

#include <string_view>

namespace {

const QString Namespace = QStringLiteral("http://graphml.graphdrawing.org/xmlns");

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
