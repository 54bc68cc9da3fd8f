// The characters of XML as the plain XML scanner reads them (xmlplain.h):
// names of ASCII, text of UTF-8, references to the predefined entities and
// to characters. Anything else is for expat to read.
#pragma once

#include <cstddef>

// A blank in a tag or between elements (no carriage return: the scanner
// leaves documents with one to expat).
inline bool IsXmlBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// The end of the ASCII name at p (p itself when there is none); a name
// with more than one colon, or one at its start or end, is none too.
// colon: set to the name's colon, or nullptr.
const char* XmlNameEnd(const char* p, const char* end, const char** colon = nullptr);

// The bytes of the character of XML 1.0 at p that is not ASCII, as UTF-8;
// 0 when the bytes are no such character.
std::size_t XmlUtf8Char(const unsigned char* p, const unsigned char* end);

// Reads the reference at p ("&...;") into out (4 bytes) as UTF-8; the
// bytes it took, 0 for one that is not a predefined entity or a character
// of XML 1.0.
std::size_t XmlReference(const char* p, const char* end, char* out, std::size_t& outBytes);

// Where a run of characters is: a comment or CDATA section (any characters),
// text between tags (no "<", no "]]>"), an attribute's value (no "<").
enum class XmlRun { Markup, Text, Value };
// Whether the bytes are characters of XML 1.0 other than a carriage return,
// as the run allows them.
bool IsXmlRun(const char* p, const char* end, XmlRun kind);
// The same for an attribute's value: -1 when it is not, 1 when its bytes
// are its value, 0 when references or blanks (that become spaces) are to be
// read.
int XmlValueScan(const char* p, const char* end);
