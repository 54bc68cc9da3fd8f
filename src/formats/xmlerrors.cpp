#include "xmlerrors.h"

#include "xmlencoding.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

bool IsNameEnd(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '=' || c == '>' || c == '/' || c == ';';
}

// The name at the start of the bytes.
std::string_view NameAt(std::string_view bytes)
{
    std::size_t end = 0;
    while (end < bytes.size() && !IsNameEnd(bytes[end]))
        ++end;
    return bytes.substr(0, end);
}

// Bytes up to and with the first c, or 0 when there is none.
std::size_t Through(std::string_view bytes, char c)
{
    const std::size_t at = bytes.find(c);
    return at == std::string_view::npos ? 0 : at + 1;
}

// The prefix that no namespace declaration binds in the tag at the start
// of the bytes: the element's own, else the first of an attribute.
std::string Unbound(std::string_view tag)
{
    if (!tag.empty() && tag.front() == '<')
        tag.remove_prefix(1);
    tag = tag.substr(0, tag.find('>'));
    std::size_t at = 0;
    bool first = true;
    while (at < tag.size()) {
        const std::string_view name = NameAt(tag.substr(at));
        const std::size_t colon = name.find(':');
        if (colon != std::string_view::npos && (first || (name.substr(0, colon) != "xmlns" && name.substr(0, colon) != "xml")))
            return std::string(name.substr(0, colon));
        first = false;
        at += name.size();
        // Past the value and the blanks to the next name.
        if (at < tag.size() && tag[at] == '=') {
            ++at;
            while (at < tag.size() && tag[at] != '"' && tag[at] != '\'')
                ++at;
            if (at < tag.size()) {
                const std::size_t close = tag.find(tag[at], at + 1);
                at = close == std::string_view::npos ? tag.size() : close + 1;
            }
        }
        while (at < tag.size() && IsNameEnd(tag[at]))
            ++at;
    }
    return std::string();
}

// The length of the UTF-8 character at the start of the bytes, or 0 when
// they are not one.
std::size_t Utf8Length(std::string_view bytes, char32_t& code)
{
    const unsigned char c = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = c < 0x80 ? 1 : c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xF0 && c < 0xF5 ? 4 : 0;
    if (length == 0 || length > bytes.size())
        return 0;
    code = length == 1 ? c : c & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char more = static_cast<unsigned char>(bytes[i]);
        if ((more & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (more & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return 0;
    return length;
}

// A character as Qt's reader names what it got: letters and digits by
// their class.
std::string Got(std::string_view character)
{
    const char c = character[0];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return "[a-zA-Z]";
    if (c >= '0' && c <= '9')
        return "[0-9]";
    return std::string(character);
}

bool IsBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

// What Qt's reader expected where a character does not belong, told by the
// bytes before it: "]]>" in text, ">" after "--" in a comment, a reference
// after "&", a quote after an attribute's "=", "=" after its name.
std::string Misplaced(std::string_view before, std::string_view character)
{
    const std::string got = "but got '" + Got(character) + "'";
    const std::string_view two = before.substr(before.size() < 2 ? 0 : before.size() - 2);
    if (two == "]]" && character == ">")
        return "Sequence ']]>' not allowed in content";
    if (two == "--")
        return "Expected '>', " + got;
    if (!before.empty() && before.back() == '&')
        return "Expected '#' or '[a-zA-Z]', " + got;
    const std::size_t open = before.rfind('<'), close = before.rfind('>');
    bool inTag = open != std::string_view::npos && (close == std::string_view::npos || close < open);
    // Not inside an attribute's value.
    char quote = 0;
    for (std::size_t i = inTag ? open : before.size(); i < before.size(); ++i)
        if (quote == 0 && (before[i] == '"' || before[i] == '\''))
            quote = before[i];
        else if (before[i] == quote)
            quote = 0;
    inTag = inTag && quote == 0;
    std::size_t last = before.size();
    while (last > 0 && IsBlankByte(before[last - 1]))
        --last;
    if (inTag && last > 0 && before[last - 1] == '=')
        return "Expected ''' or '\"', " + got;
    if (inTag && last > open + 1 && IsNameByte(before[last - 1]) && before.find_first_of(" \t\n\r", open) < last)
        return "Expected '=', " + got;
    return "Unexpected '" + std::string(character) + "'";
}

// An invalid token: bytes that are not UTF-8, or a character where it does
// not belong (Qt's reader names it, past it). before: the bytes of the
// block before it.
XmlError InvalidToken(std::string_view before, std::string_view rest, bool sawElement)
{
    if (rest.empty())
        return {"Premature end of document", true, 0};
    char32_t code = 0;
    const std::size_t length = Utf8Length(rest, code);
    if (length == 0)
        return {XmlBadEncoding, false, 0};
    if (!sawElement)
        return {"Start tag expected", false, length};
    // A character XML does not allow: Qt's reader names none.
    if ((code < 0x20 && code != '\t' && code != '\n' && code != '\r') || code == 0xFFFE || code == 0xFFFF)
        return {"Unexpected ''", false, length};
    return {Misplaced(before, rest.substr(0, length)), false, length};
}

// The first reference to an entity that is not one of XML's own.
std::pair<std::string, std::size_t> UndeclaredEntity(std::string_view rest)
{
    for (std::size_t at = rest.find('&'); at != std::string_view::npos; at = rest.find('&', at + 1)) {
        const std::string_view name = NameAt(rest.substr(at + 1));
        if (name.empty() || name[0] == '#' || name == "amp" || name == "lt" || name == "gt" || name == "quot" ||
            name == "apos")
            continue;
        return {std::string(name), at + 1 + name.size() + 1};
    }
    return {std::string(), 0};
}

// The value of a pseudo-attribute of the XML declaration.
std::string_view PseudoAttribute(std::string_view declaration, std::string_view name)
{
    const std::size_t at = declaration.find(name);
    if (at == std::string_view::npos)
        return {};
    const std::size_t quote = declaration.find_first_of("'\"", at + name.size());
    if (quote == std::string_view::npos)
        return {};
    const std::size_t close = declaration.find(declaration[quote], quote + 1);
    return close == std::string_view::npos ? std::string_view() : declaration.substr(quote + 1, close - quote - 1);
}

// A declaration that expat refuses, as Qt's reader words it, placed past
// its end.
XmlError BadDeclaration(std::string_view block, std::size_t at)
{
    const std::size_t end = block.find("?>");
    if (end == std::string_view::npos || at > end)
        return {"Invalid attribute in XML declaration", false, 0};
    const std::string_view declaration = block.substr(0, end);
    const std::size_t skip = end + 2 - at;
    const std::string_view encoding = PseudoAttribute(declaration, "encoding");
    if (declaration.find("encoding") != std::string_view::npos && !IsXmlEncodingName(encoding))
        return {std::string(encoding) + " is an invalid encoding name", false, skip};
    const std::string_view standalone = PseudoAttribute(declaration, "standalone");
    if (declaration.find("standalone") != std::string_view::npos && standalone != "yes" && standalone != "no")
        return {"Standalone accepts only yes or no", false, skip};
    return {"Invalid attribute in XML declaration", false, skip};
}

}  // namespace

XmlError DescribeXmlError(XML_Error code, std::string_view block, std::size_t at, bool sawElement)
{
    const std::string_view rest = at < block.size() ? block.substr(at) : std::string_view();
    switch (code) {
    case XML_ERROR_NO_ELEMENTS:
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_PARTIAL_CHAR:
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
        return {"Premature end of document", true, 0};
    case XML_ERROR_TAG_MISMATCH:
        return {"Opening and ending tag mismatch", false, Through(rest, '>')};
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
        return {"Attribute '" + std::string(NameAt(rest)) + "' redefined", false, Through(rest, '>')};
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT: {
        char32_t character = 0;
        const std::size_t skip = rest.empty() ? 0 : rest[0] == '<' ? Through(rest, '>') : Utf8Length(rest, character);
        return {"Extra content at end of document", false, skip};
    }
    case XML_ERROR_UNDEFINED_ENTITY: {
        const auto [name, skip] = UndeclaredEntity(rest);
        return {"Entity '" + name + "' not declared", false, skip};
    }
    case XML_ERROR_BAD_CHAR_REF:
        return {"Invalid character reference", false, Through(rest, ';')};
    case XML_ERROR_UNBOUND_PREFIX:
        return {"Namespace prefix '" + Unbound(rest) + "' not declared", false, Through(rest, '>')};
    case XML_ERROR_MISPLACED_XML_PI: {
        const std::size_t end = rest.find("?>");
        return {"XML declaration not at start of document", false, end == std::string_view::npos ? 0 : end + 2};
    }
    case XML_ERROR_XML_DECL:
        return BadDeclaration(block, at);
    case XML_ERROR_INCORRECT_ENCODING:
    case XML_ERROR_UNKNOWN_ENCODING:
        return {XmlBadEncoding, false, 0};
    case XML_ERROR_INVALID_TOKEN:
    case XML_ERROR_SYNTAX:
        return InvalidToken(block.substr(0, std::min(at, block.size())), rest, sawElement);
    default:
        return {XML_ErrorString(code), false, 0};
    }
}

std::string XmlDeclProblem(std::string_view version, const char* encoding)
{
    if (version != "1.0")
        return version.find(' ') != std::string_view::npos ? "Invalid XML version string" : "Unsupported XML version";
    if (!encoding)
        return std::string();
    if (!IsXmlEncodingName(encoding))
        return std::string(encoding) + " is an invalid encoding name";
    if (!QStringDecoder(encoding).isValid())
        return "Encoding " + std::string(encoding) + " is unsupported";
    return std::string();
}
