/*
 * Chooses the decoder of an XML document from its first bytes and turns the bytes into UTF-8. The
 * constructor makes a first guess from the leading bytes, decodes the head with it and looks there
 * for a declared encoding, which replaces the guess if its name is well formed and Qt has a
 * decoder for it. Decode then takes the document's bytes in order, the head included, since the
 * decoder keeps its state between calls.
 */
#include "xmlencoding.h"

#include <optional>

namespace {

bool IsSpace(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value of the encoding pseudo-attribute of the XML declaration at the
// start of the text, if there is one that reads plainly.
std::optional<QString> DeclaredEncoding(const QString& text)
{
    // The blank after "<?xml" keeps out other instructions such as "<?xml-stylesheet"; the size is
    // tested first so that text[5] exists.
    if (!text.startsWith(QLatin1String("<?xml")) || text.size() < 6 || !IsSpace(text[5].unicode()))
        return std::nullopt;
    qsizetype at = 5;
    const qsizetype size = text.size();
    // Each round reads one name="value" pair: for version="1.0" encoding="UTF-8" the first is
    // passed over and the second returned.
    for (;;) {
        while (at < size && IsSpace(text[at].unicode()))
            ++at;
        if (at >= size || text[at] == u'?')
            return std::nullopt;
        const qsizetype nameStart = at;
        while (at < size && !IsSpace(text[at].unicode()) && text[at] != u'=')
            ++at;
        const QStringView name = QStringView(text).mid(nameStart, at - nameStart);
        while (at < size && IsSpace(text[at].unicode()))
            ++at;
        if (at >= size || text[at] != u'=')
            return std::nullopt;
        ++at;
        while (at < size && IsSpace(text[at].unicode()))
            ++at;
        if (at >= size || (text[at] != u'"' && text[at] != u'\''))
            return std::nullopt;
        const QChar quote = text[at++];
        const qsizetype valueStart = at;
        while (at < size && text[at] != quote)
            ++at;
        // A value without its closing quote in the head counts as no declaration.
        if (at >= size)
            return std::nullopt;
        if (name == u"encoding")
            return text.mid(valueStart, at - valueStart);
        ++at;
    }
}

}  // namespace

bool IsXmlEncodingName(std::string_view name)
{
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.empty() || !letter(name.front()))
        return false;
    for (const char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '.' && c != '_' && c != '-')
            return false;
    return true;
}

XmlDecoder::XmlDecoder(std::string_view head)
{
    const QByteArrayView bytes(head.data(), static_cast<qsizetype>(head.size()));
    const QStringConverter::Encoding found =
        QStringConverter::encodingForData(bytes, char16_t('<')).value_or(QStringConverter::Utf8);
    Decoder = QStringDecoder(found);
    Utf8 = found == QStringConverter::Utf8;
    // A decoder of its own for the look at the head, so that Decoder still stands at the
    // document's first byte.
    QStringDecoder first(found);
    const std::optional<QString> declared = DeclaredEncoding(first.decode(bytes));
    if (!declared)
        return;
    const QByteArray name = declared->toUtf8();
    if (!IsXmlEncodingName(std::string_view(name.constData(), static_cast<std::size_t>(name.size()))))
        return;  // refused where the declaration is read
    QStringDecoder named(name.constData());
    if (!named.isValid())
        return;  // the same
    // A name outside Qt's built-in encodings gives an empty optional, which compares unequal, so
    // Utf8 becomes false.
    Utf8 = QStringConverter::encodingForName(name.constData()) == QStringConverter::Utf8;
    Decoder = std::move(named);
}

void XmlDecoder::Decode(std::string_view bytes, std::string& out)
{
    // A character cut by the end of the bytes is held in Decoder and completed by the next call.
    const QString text = Decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const QByteArray utf8 = text.toUtf8();
    out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}
