#include "xmlparser.h"

#include "graphformat.h"
#include "xmlencoding.h"
#include "xmlerrors.h"
#include "xmlplain.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The bytes fed to expat at a time. Expat parses a token that a block
// leaves unfinished again from its start with the next block, so while
// blocks end inside one token (a huge attribute or comment) each block is
// twice the one before, up to MaxBlockBytes: that keeps the work linear.
constexpr std::size_t BlockBytes = std::size_t{1} << 16;
constexpr std::size_t MaxBlockBytes = std::size_t{1} << 26;

// Between the namespace and the local name of expat's names: a byte that
// no XML 1.0 document holds.
constexpr char NamespaceEnd = '\x01';

// Fills the buffer as far as the source gives; fewer bytes only at the end.
std::size_t ReadFull(const XmlParser::Source& source, char* buffer, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const std::size_t more = source(buffer + got, size - got);
        if (more == 0)
            break;
        got += more;
    }
    return got;
}

// The LF bytes in [p, end): sixteen at a time where the processor has
// SSE2 (counted in bytes for up to 255 rounds, then summed), else eight.
std::size_t CountLineFeeds(const char* p, const char* end)
{
    std::size_t count = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        __m128i counts = _mm_setzero_si128();
        for (int round = 0; round < 255 && end - p >= 16; ++round, p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(bytes, lf));  // an LF is -1
        }
        const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    }
#else
    constexpr std::uint64_t ones = 0x0101010101010101u, low = 0x7F7F7F7F7F7F7F7Fu;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const std::uint64_t x = word ^ (ones * '\n');  // a zero byte for each LF
        const std::uint64_t nonzero = ((x & low) + low) | x;
        // One high bit for each zero byte, summed by a multiplication.
        count += static_cast<std::size_t>((((~nonzero & ~low) >> 7) * ones) >> 56);
    }
#endif
    for (; p < end; ++p)
        count += *p == '\n';
    return count;
}

// The length of the document type declaration at the start of the bytes:
// through the "]" of its internal subset and the ">" after it, past quoted
// strings and comments; npos when it does not end in them.
std::size_t DoctypeLength(std::string_view bytes)
{
    if (bytes.substr(0, 9) != "<!DOCTYPE")
        return std::string_view::npos;
    char quote = 0;
    bool subset = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (subset && bytes.compare(i, 4, "<!--") == 0) {
            const std::size_t end = bytes.find("-->", i + 4);
            if (end == std::string_view::npos)
                return end;
            i = end + 2;
        } else if (c == '[') {
            subset = true;
        } else if (c == ']') {
            subset = false;
        } else if (c == '>' && !subset) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

}  // namespace

XmlParser::XmlParser(std::string fileName, XmlHandler& handler, int maxDepth)
    : FileName(std::move(fileName)), Handler(handler), MaxDepth(maxDepth)
{
}

XmlParser::~XmlParser()
{
    if (Parser)
        XML_ParserFree(Parser);
}

void XmlParser::Parse(const Source& source)
{
    std::string head(BlockBytes, '\0');
    head.resize(ReadFull(source, head.data(), head.size()));
    XmlDecoder decoder(head);

    // The document reaches expat as UTF-8 whatever it declares.
    Parser = XML_ParserCreateNS("UTF-8", NamespaceEnd);
    if (!Parser)
        throw std::bad_alloc();
    XML_SetUserData(Parser, this);
    XML_SetElementHandler(Parser, OnStart, OnEnd);
    XML_SetXmlDeclHandler(Parser, OnXmlDecl);
    XML_SetStartDoctypeDeclHandler(Parser, OnDoctypeStart);
    XML_SetParamEntityParsing(Parser, XML_PARAM_ENTITY_PARSING_NEVER);

    if (decoder.IsUtf8()) {
        // Qt's decoder drops a byte order mark: it is no column.
        std::size_t skip = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        bool last = head.size() < BlockBytes;
        Feed(head.data() + skip, head.size() - skip, last, false);
        head = std::string();
        std::size_t size = NextBlockBytes(BlockBytes);
        while (!last) {
            char* buffer = static_cast<char*>(XML_GetBuffer(Parser, static_cast<int>(size)));
            if (!buffer)
                throw std::bad_alloc();
            const std::size_t got = ReadFull(source, buffer, size);
            last = got < size;
            Feed(buffer, got, last, true);
            size = NextBlockBytes(size);
        }
    } else {
        std::string text;
        std::string bytes = std::move(head);
        bool last = bytes.size() < BlockBytes;
        std::size_t size = BlockBytes;
        for (;;) {
            text.clear();
            decoder.Decode(bytes, text);
            if (decoder.HasError())
                FailAt(PlaceOf(Base.Offset), XmlBadEncoding);
            Feed(text.data(), text.size(), last, false);
            if (last)
                break;
            size = NextBlockBytes(size);
            bytes.resize(size);
            bytes.resize(ReadFull(source, bytes.data(), bytes.size()));
            last = bytes.size() < size;
        }
    }
}

bool XmlParser::ParsePlain(const Source& source)
{
    return PlainXmlReader(*this, Handler).Read(source);
}

// Elements mostly share one namespace: the last one is compared first, so
// that its name is not scanned again for every element.
XmlName XmlParser::Split(const char* name)
{
    const std::size_t known = LastUri.size();
    if (known > 0 && std::strncmp(name, LastUri.data(), known) == 0 && name[known] == NamespaceEnd)
        return {LastUri, name + known + 1};
    const char* end = std::strchr(name, NamespaceEnd);
    if (!end)
        return {{}, name};
    LastUri.assign(name, static_cast<std::size_t>(end - name));
    return {LastUri, end + 1};
}

std::size_t XmlParser::NextBlockBytes(std::size_t size)
{
    const bool stuck = Events == EventsBefore;
    EventsBefore = Events;
    return stuck ? std::min(size * 2, MaxBlockBytes) : BlockBytes;
}

void XmlParser::Feed(const char* bytes, std::size_t size, bool last, bool inBuffer)
{
    Block = bytes;
    BlockSize = static_cast<std::int64_t>(size);
    Cursor = Base;
    const XML_Status status = inBuffer ? XML_ParseBuffer(Parser, static_cast<int>(size), last)
                                       : XML_Parse(Parser, bytes, static_cast<int>(size), last);
    if (Failure)
        std::rethrow_exception(Failure);
    if (status != XML_STATUS_OK)
        FailXml(last);  // returns for what Qt's reader took
    Handler.BlockEnds();
    Advance(Cursor, Block + (Cursor.Offset - Base.Offset), Base.Offset + BlockSize);
    Base = Cursor;
}

void XmlParser::WantText(bool want)
{
    if (want != TextWanted && Parser)
        XML_SetCharacterDataHandler(Parser, want ? OnText : nullptr);
    TextWanted = want;
}

std::int64_t XmlParser::Start() const
{
    if (!Parser)
        return 0;
    return XML_GetCurrentByteIndex(Parser);
}

std::int64_t XmlParser::Here() const
{
    if (!Parser)
        return 0;
    return XML_GetCurrentByteIndex(Parser) + XML_GetCurrentByteCount(Parser);
}

XmlPlace XmlParser::PlaceOf(std::int64_t offset)
{
    if (!Parser)
        return {};
    offset = std::clamp(offset, Base.Offset, Base.Offset + BlockSize);
    if (offset < Cursor.Offset)
        Cursor = Base;
    Advance(Cursor, Block + (Cursor.Offset - Base.Offset), offset);
    return Cursor.At;
}

// Counts lines and UTF-16 units from scan up to the offset to; bytes are
// those from scan's offset on.
void XmlParser::Advance(Scan& scan, const char* bytes, std::int64_t to)
{
    const char* end = bytes + (to - scan.Offset);
    const char* p = bytes;
    if (scan.AfterCr && p < end && *p == '\n')
        ++p;
    // Where the last line starts, and the line breaks before it.
    const char* lineStart = nullptr;
    long long lines = 0;
    if (!std::memchr(p, '\r', static_cast<std::size_t>(end - p))) {
        lines = static_cast<long long>(CountLineFeeds(p, end));
        if (lines > 0)
            lineStart = static_cast<const char*>(::memrchr(p, '\n', static_cast<std::size_t>(end - p))) + 1;
    } else {
        for (const char* q = p; q < end;) {
            const char c = *q++;
            if (c != '\n' && c != '\r')
                continue;
            ++lines;
            if (c == '\r' && q < end && *q == '\n')
                ++q;
            lineStart = q;
        }
    }
    if (lineStart) {
        scan.At.Line += lines;
        scan.At.Column = 0;
        p = lineStart;
    }
    long long units = 0;
    for (; p < end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        units += (c & 0xC0) != 0x80;
        units += c >= 0xF0;  // four bytes: a surrogate pair
    }
    scan.At.Column += units;
    scan.AfterCr = end > bytes && end[-1] == '\r';
    scan.Offset = to;
}

void XmlParser::FailAt(XmlPlace place, const std::string& what) const
{
    throw FormatError(FileName, place.Line, place.Column, what);
}

void XmlParser::FailXml(bool last)
{
    const XML_Error code = XML_GetErrorCode(Parser);
    // An unfinished character after the root element: Qt's reader never
    // decoded it.
    if (code == XML_ERROR_PARTIAL_CHAR && last && SawElement && ElementDepth == 0)
        return;
    const std::int64_t offset = XML_GetCurrentByteIndex(Parser);
    const bool inBlock = offset >= Base.Offset && offset <= Base.Offset + BlockSize;
    const std::size_t at = inBlock ? static_cast<std::size_t>(offset - Base.Offset) : static_cast<std::size_t>(BlockSize);
    const XmlError error =
        DescribeXmlError(code, std::string_view(Block, static_cast<std::size_t>(BlockSize)), at, SawElement);
    if (error.AtEnd && last)
        FailAt(PlaceOf(Base.Offset + BlockSize), error.Message);
    if (inBlock)
        FailAt(PlaceOf(offset + static_cast<std::int64_t>(error.Skip)), error.Message);
    // Before this block: expat's own count, in characters.
    FailAt({static_cast<long long>(XML_GetCurrentLineNumber(Parser)),
            static_cast<long long>(XML_GetCurrentColumnNumber(Parser))},
           error.Message);
}

void XmlParser::Stop(std::exception_ptr failure)
{
    Failure = std::move(failure);
    XML_StopParser(Parser, XML_FALSE);
}

void XmlParser::OnStart(void* self, const char* name, const char** attributes)
{
    XmlParser& parser = *static_cast<XmlParser*>(self);
    ++parser.Events;
    if (parser.Failure)
        return;
    try {
        parser.SawElement = true;
        if (++parser.ElementDepth > parser.MaxDepth)
            parser.Fail("the elements are nested deeper than " + std::to_string(parser.MaxDepth) + " levels");
        parser.Handler.StartElement(parser.Split(name), attributes);
    } catch (...) {
        parser.Stop(std::current_exception());
    }
}

void XmlParser::OnEnd(void* self, const char*)
{
    XmlParser& parser = *static_cast<XmlParser*>(self);
    ++parser.Events;
    if (parser.Failure)
        return;
    try {
        parser.Handler.EndElement();
        --parser.ElementDepth;
    } catch (...) {
        parser.Stop(std::current_exception());
    }
}

void XmlParser::OnText(void* self, const char* text, int length)
{
    XmlParser& parser = *static_cast<XmlParser*>(self);
    ++parser.Events;
    if (parser.Failure)
        return;
    try {
        parser.Handler.Text(std::string_view(text, static_cast<std::size_t>(length)));
    } catch (...) {
        parser.Stop(std::current_exception());
    }
}

void XmlParser::OnXmlDecl(void* self, const char* version, const char* encoding, int)
{
    XmlParser& parser = *static_cast<XmlParser*>(self);
    if (parser.Failure)
        return;
    try {
        const std::string problem = XmlDeclProblem(version ? version : "", encoding);
        if (!problem.empty())
            parser.Fail(problem);
    } catch (...) {
        parser.Stop(std::current_exception());
    }
}

void XmlParser::OnDoctypeStart(void* self, const char*, const char*, const char*, int)
{
    // Refused at once: none of its declarations is read.
    XmlParser& parser = *static_cast<XmlParser*>(self);
    if (parser.Failure)
        return;
    try {
        // Placed past its end, where Qt's reader placed it, when that is in
        // the block.
        std::int64_t end = parser.Here();
        const std::string_view block(parser.Block, static_cast<std::size_t>(parser.BlockSize));
        const std::int64_t here = std::clamp<std::int64_t>(end - parser.Base.Offset, 0, parser.BlockSize);
        const std::size_t start = block.rfind("<!DOCTYPE", static_cast<std::size_t>(here));
        if (start != std::string_view::npos) {
            const std::size_t length = DoctypeLength(block.substr(start));
            if (length != std::string_view::npos)
                end = parser.Base.Offset + static_cast<std::int64_t>(start + length);
        }
        parser.FailAt(parser.PlaceOf(end), "a document type declaration is not accepted");
    } catch (...) {
        parser.Stop(std::current_exception());
    }
}
