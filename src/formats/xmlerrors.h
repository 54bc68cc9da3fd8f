// What the XML parser (xmlparser.h) says of XML that is not well formed:
// the texts of Qt's XML reader, without their full stop, for expat's errors.
#pragma once

#include <expat.h>

#include <cstddef>
#include <string>
#include <string_view>

// Bytes that are not of the document's encoding.
inline constexpr const char* XmlBadEncoding = "Encountered incorrectly encoded content";

struct XmlError {
    std::string Message;
    bool AtEnd = false;  // the error is the document's end: it is placed there
    // Bytes from expat's place of the error to the place where Qt's reader
    // noticed it: past the tag, the reference or the character at fault.
    std::size_t Skip = 0;
};

// The error expat reports. block: the bytes of the block parsed; at: expat's
// place of the error in it (block.size() or more when it lies before the
// block); sawElement: an element has started.
XmlError DescribeXmlError(XML_Error code, std::string_view block, std::size_t at, bool sawElement);

// What is wrong with the XML declaration's version and encoding (encoding
// may be null), as Qt's XML reader says it, or "".
std::string XmlDeclProblem(std::string_view version, const char* encoding);
