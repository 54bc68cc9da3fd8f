// The XML parser of the formats that are XML (GraphML): libexpat, fed the
// document in blocks, so that a file of any size is read in little memory.
//
// The document is read in the encoding its first bytes (a byte order mark,
// or "<" as UTF-16 or UTF-32) or its XML declaration name, as Qt's decoders
// read it (xmlencoding.h); what is not UTF-8 reaches expat decoded to UTF-8.
// A document type declaration is refused, so no entity is ever declared,
// let alone expanded; the five predefined entities and character references
// are read. Elements nested deeper than the limit are an error.
//
// Errors are FormatErrors naming the file, the line and the column, counted
// as Qt's XML reader counts them: a line break is LF, CR LF or a lone CR,
// and the column counts UTF-16 units from the line's start to the place just
// after the element or text at hand. Errors of the XML itself keep the texts
// of Qt's XML reader ("Premature end of document", "Opening and ending tag
// mismatch", ...) that the window translates, and its places; bytes that
// are not UTF-8 are placed where they are (Qt's reader placed them where
// its decoder happened to be).
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

struct XML_ParserStruct;

struct XmlPlace {
    long long Line = 1;    // from 1
    long long Column = 0;  // UTF-16 units since the line's start; 0 at its start
};

// An element's name as namespaces resolve it: the namespace (empty for
// none) and the local name.
struct XmlName {
    std::string_view Uri;
    std::string_view Local;
};

// What a document holds, in document order. A handler may throw; parsing
// stops then and Parse throws the same exception.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // attributes: name, value, name, value, ..., null; an attribute without
    // a prefix goes by its plain name, xmlns declarations are not among them.
    virtual void StartElement(XmlName name, const char* const* attributes) = 0;
    virtual void EndElement() = 0;
    // Character data in pieces (lines, references, CDATA sections alike).
    virtual void Text(std::string_view text) = 0;
    // The block of input in which XmlParser::Here() lies ends: places that
    // an error may need later must be taken now (XmlParser::PlaceOf).
    virtual void BlockEnds() {}
};

class XmlParser {
public:
    // Reads up to the given number of bytes into the buffer; 0 at the end.
    using Source = std::function<std::size_t(char*, std::size_t)>;

    XmlParser(std::string fileName, XmlHandler& handler, int maxDepth);
    ~XmlParser();
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;

    // Parses the whole document. Throws FormatError for XML that is not
    // well formed, and whatever the handler or the source throw.
    void Parse(const Source& source);
    // Parses the whole document if it is plain XML (xmlplain.h), without
    // expat; false when it is not, or is not well formed: the handler has
    // seen part of it then, and the document is to be parsed again, by a
    // new parser, with Parse. Places are not counted: an error the handler
    // finds is to be found again with Parse, for its place.
    bool ParsePlain(const Source& source);

    // Whether the handler is told the text from here on (it is not at first).
    void WantText(bool want);

    // The depth of the element at hand: 1 for the root.
    int Depth() const { return ElementDepth; }
    // Where the event at hand starts and ends, as offsets into the document
    // as expat reads it.
    std::int64_t Start() const;
    std::int64_t Here() const;
    // The place of an offset of the current block (Here() of any event
    // since the last BlockEnds), or of the document's end after it.
    XmlPlace PlaceOf(std::int64_t offset);
    XmlPlace Place() { return PlaceOf(Here()); }

    [[noreturn]] void Fail(const std::string& what) { FailAt(Place(), what); }
    [[noreturn]] void FailAt(XmlPlace place, const std::string& what) const;

private:
    friend class PlainXmlReader;

    struct Scan {
        std::int64_t Offset = 0;
        XmlPlace At;
        bool AfterCr = false;  // the byte before Offset is a CR: an LF next ends no line
    };
    static void Advance(Scan& scan, const char* bytes, std::int64_t to);

    // Parses the next bytes (inBuffer: they are in expat's buffer).
    void Feed(const char* bytes, std::size_t size, bool last, bool inBuffer);
    XmlName Split(const char* name);
    // The size of the next block after one of the size.
    std::size_t NextBlockBytes(std::size_t size);
    // Throws the FormatError of expat's error, but for one that Qt's reader let pass.
    // Throws the FormatError of expat's error, but for one that Qt's
    // reader let pass.
    void FailXml(bool last);
    void Stop(std::exception_ptr failure);

    static void OnStart(void* self, const char* name, const char** attributes);
    static void OnEnd(void* self, const char* name);
    static void OnText(void* self, const char* text, int length);
    static void OnXmlDecl(void* self, const char* version, const char* encoding, int standalone);
    static void OnDoctypeStart(void* self, const char* name, const char* system, const char* pub, int internal);

    std::string FileName;
    XmlHandler& Handler;
    int MaxDepth;
    XML_ParserStruct* Parser = nullptr;
    int ElementDepth = 0;
    bool SawElement = false;
    bool TextWanted = false;
    std::uint64_t Events = 0, EventsBefore = 0;  // elements and texts reported, and by the last block
    std::string LastUri;  // of the last element in a namespace
    std::exception_ptr Failure;  // from a handler; parsing has stopped
    // The block expat parses: its bytes (valid while it parses them) and
    // where they start; Base is the place at its start, Cursor the last
    // place taken in it.
    const char* Block = nullptr;
    std::int64_t BlockSize = 0;
    Scan Base, Cursor;
};
