// The encoding of an XML document, told as Qt's XML reader tells it: a
// byte order mark or a first "<" in UTF-16 or UTF-32 (else UTF-8), replaced
// by the encoding that the XML declaration names where Qt has a decoder of
// that name (any that Qt's converters or ICU know: ISO-8859-1, windows-1252,
// Shift_JIS, ...). The XML reader hands UTF-8 to expat as it is and every
// other encoding decoded to UTF-8.
#pragma once

#include <QStringDecoder>

#include <string>
#include <string_view>

class XmlDecoder {
public:
    // head: the document's first bytes (all of them when it is short).
    explicit XmlDecoder(std::string_view head);

    // Whether the bytes are UTF-8 and go to expat as they are.
    bool IsUtf8() const { return Utf8; }
    // The next bytes, decoded and appended to out as UTF-8 (not for UTF-8).
    void Decode(std::string_view bytes, std::string& out);
    // Whether bytes so far were not of the encoding.
    bool HasError() const { return Decoder.hasError(); }

private:
    bool Utf8 = true;
    QStringDecoder Decoder;
};

// Whether the name is an encoding name as XML writes one:
// [A-Za-z] ([A-Za-z0-9._] | '-')*.
bool IsXmlEncodingName(std::string_view name);
