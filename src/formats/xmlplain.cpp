/*
 * Reads an XML document of a plain kind straight from a buffer and reports its elements and text
 * to the handler, giving up with false on whatever it does not take. Read fills the buffer, Prolog
 * passes the head, and Next then takes the token at Pos, one after another. A token method moves
 * Pos only past a complete token; on NeedMore it leaves Pos alone, Refill brings more bytes and
 * the token is read again from its start. Bindings, OpenNames and Depth follow the open elements
 * from tag to tag.
 */
#include "xmlplain.h"

#include "xmlchars.h"
#include "xmlencoding.h"
#include "xmlerrors.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t BlockBytes = std::size_t{1} << 20;
// The prefix "xml" stands for this namespace without a declaration, so the lookups in StartTag do
// not search Bindings for it.
constexpr std::string_view XmlUri = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view XmlnsUri = "http://www.w3.org/2000/xmlns/";

}  // namespace

PlainXmlReader::PlainXmlReader(XmlParser& parser, XmlHandler& handler) : Parser(parser), Handler(handler)
{
    Attributes.reserve(16);
    OpenStarts.reserve(64);
}

// Moves the unread bytes to the front and reads more after them; the
// buffer doubles while it is full of one token, up to MaxTokenBytes.
bool PlainXmlReader::Refill()
{
    // The call that meets the end still returns true, so that Next runs once more with AtEof set
    // and can take text that no "<" follows. The call after that returns false.
    if (AtEof)
        return false;
    const std::size_t kept = End - Pos;
    // Nothing before Pos can be dropped here: one unfinished token fills the whole buffer, so the
    // buffer must grow or the read ends.
    if (kept == Buffer.size()) {
        if (Buffer.size() >= MaxTokenBytes)
            return false;
        Buffer.resize(Buffer.size() * 2);
    }
    // The ranges may overlap, hence memmove. Moving or resizing ends the life of every pointer
    // into the buffer, so the token methods take theirs anew on each call.
    std::memmove(Buffer.data(), Buffer.data() + Pos, kept);
    Pos = 0;
    End = kept;
    const std::size_t room = Buffer.size() - End;
    std::size_t got = 0;
    // The source may give less than asked for; only 0 means the end.
    while (got < room) {
        const std::size_t more = (*Source)(Buffer.data() + End + got, room - got);
        if (more == 0) {
            AtEof = true;
            break;
        }
        got += more;
    }
    End += got;
    return true;
}

bool PlainXmlReader::Read(const XmlParser::Source& source)
{
    // Only the address is kept: the source must outlive this call.
    Source = &source;
    Buffer.resize(BlockBytes);
    if (!Refill() || !Prolog())
        return false;
    for (;;) {
        const Step step = Next();
        if (step == Step::Stop)
            return false;
        // When no more bytes can be had, the document is whole only if the source has ended, no
        // byte is left over, and a root was seen and closed. An unfinished tag leaves Pos before
        // End, and a token too large for the buffer leaves AtEof unset; both give false.
        if (step == Step::NeedMore && !Refill())
            return !AtEof || Pos != End ? false : RootSeen && Depth == 0;
    }
}

// The encoding (UTF-8 alone) and the XML declaration: version 1.0, an
// encoding that Qt's decoders take as UTF-8, standalone yes or no.
bool PlainXmlReader::Prolog()
{
    // The encoding as XmlParser tells it, from the same first 64 KiB.
    if (!XmlDecoder(std::string_view(Buffer.data(), std::min<std::size_t>(End, std::size_t{1} << 16))).IsUtf8())
        return false;
    if (std::string_view(Buffer.data(), End).substr(0, 3) == "\xEF\xBB\xBF")
        Pos = 3;
    const std::string_view head(Buffer.data() + Pos, End - Pos);
    if (head.substr(0, 2) != "<?")
        return true;
    // The blank after "<?xml" tells the declaration from an instruction whose name merely begins
    // so, such as "<?xml-stylesheet". Any other instruction here ends the read.
    if (head.substr(0, 5) != "<?xml" || head.size() < 6 || !IsXmlBlank(head[5]))
        return false;
    // The declaration must end within the first filling of the buffer; no more is read for it.
    const std::size_t close = head.find("?>");
    if (close == std::string_view::npos)
        return false;
    std::string_view rest = head.substr(5, close - 5);
    std::string values[3];
    static const std::string_view Names[3] = {"version", "encoding", "standalone"};
    bool has[3] = {false, false, false};
    int next = 0;
    for (;;) {
        const std::size_t start = rest.find_first_not_of(" \t\n");
        if (start == std::string_view::npos)
            break;
        // Each part needs a blank before it. The rest starts with the blank after "<?xml", and
        // later with what follows a closing quote, so version="1.0"encoding="UTF-8" is refused.
        if (start == 0)
            return false;
        rest.remove_prefix(start);
        const std::size_t eq = rest.find('=');
        if (eq == std::string_view::npos)
            return false;
        std::string_view name = rest.substr(0, eq);
        while (!name.empty() && IsXmlBlank(name.back()))
            name.remove_suffix(1);
        // The search starts after the last name found, which enforces the order and refuses
        // repeats: after "encoding" next is 2, so a second "encoding" or a late "version" runs to
        // 3. "encoding" may be left out, "version" may not.
        int which = next;
        while (which < 3 && Names[which] != name)
            ++which;
        if (which == 3 || (which > 0 && !has[0]))
            return false;
        rest.remove_prefix(eq + 1);
        const std::size_t quoteAt = rest.find_first_not_of(" \t\n");
        if (quoteAt == std::string_view::npos || (rest[quoteAt] != '"' && rest[quoteAt] != '\''))
            return false;
        const std::size_t endQuote = rest.find(rest[quoteAt], quoteAt + 1);
        if (endQuote == std::string_view::npos)
            return false;
        values[which] = std::string(rest.substr(quoteAt + 1, endQuote - quoteAt - 1));
        has[which] = true;
        next = which + 1;
        rest.remove_prefix(endQuote + 1);
    }
    if (!has[0] || (has[1] && values[1].empty()) || (has[2] && values[2] != "yes" && values[2] != "no"))
        return false;
    if (!XmlDeclProblem(values[0], has[1] ? values[1].c_str() : nullptr).empty())
        return false;
    // The offset counts from head, which starts after a byte order mark. With a mark, <?xml
    // version="1.0"?> has its "?>" at 19, and Pos goes from 3 to 24.
    Pos += close + 2;
    return true;
}

PlainXmlReader::Step PlainXmlReader::Next()
{
    if (Pos == End)
        return Step::NeedMore;
    const char* const base = Buffer.data();
    if (base[Pos] != '<') {
        const void* lt = std::memchr(base + Pos, '<', End - Pos);
        // Without a "<" the text may go on in the next bytes, and a reference could be cut in two;
        // at the end of the input the rest is the text.
        if (!lt && !AtEof)
            return Step::NeedMore;
        const char* stop = lt ? static_cast<const char*>(lt) : base + End;
        if (!Text(base + Pos, stop))
            return Step::Stop;
        Pos = static_cast<std::size_t>(stop - base);
        return Step::Done;
    }
    // Four bytes are enough to choose the method below. No document can end in a shorter tag, as
    // the shortest that close an element, "</a>" and "<a/>", have four.
    if (End - Pos < 4)
        return AtEof ? Step::Stop : Step::NeedMore;
    const char second = base[Pos + 1];
    if (second == '/')
        return EndTag();
    // Cdata also gets "<!DOCTYPE" and stops at it, as it is no "<![CDATA[".
    if (second == '!')
        return base[Pos + 2] == '-' ? Comment() : Cdata();
    if (second == '?')
        return Step::Stop;
    return StartTag();
}

// Text between tags, reported in pieces (references apart) while the
// handler wants text; outside the root element only blanks.
bool PlainXmlReader::Text(const char* begin, const char* end)
{
    // Blanks outside the root are passed over without telling the handler. A reference fails here
    // too, even one to a blank, since "&" is none.
    if (Depth == 0) {
        for (const char* p = begin; p < end; ++p)
            if (!IsXmlBlank(*p))
                return false;
        return true;
    }
    if (!IsXmlRun(begin, end, XmlRun::Text))
        return false;
    // Taken once for the run: if the handler changes its wish during a piece, that counts from the
    // next run of text.
    const bool wanted = Parser.TextWanted;
    const char* piece = begin;
    for (const char* p = begin;;) {
        const void* amp = std::memchr(p, '&', static_cast<std::size_t>(end - p));
        if (!amp) {
            if (wanted && piece < end)
                Handler.Text(std::string_view(piece, static_cast<std::size_t>(end - piece)));
            return true;
        }
        p = static_cast<const char*>(amp);
        char decoded[4];
        std::size_t bytes = 0;
        // The length is that of the reference in the input, bytes that of its character in UTF-8.
        // "a&lt;b" gives the pieces "a", "<" and "b", with length 4 and bytes 1. References are
        // checked even when the text is not wanted, so a bad one still ends the read.
        const std::size_t length = XmlReference(p, end, decoded, bytes);
        if (length == 0)
            return false;
        if (wanted) {
            if (piece < p)
                Handler.Text(std::string_view(piece, static_cast<std::size_t>(p - piece)));
            Handler.Text(std::string_view(decoded, bytes));
        }
        p += length;
        piece = p;
    }
}

PlainXmlReader::Step PlainXmlReader::Comment()
{
    const std::string_view bytes(Buffer.data() + Pos, End - Pos);
    if (bytes.substr(0, 4) != "<!--")
        return Step::Stop;
    // The search starts after the opening "<!--", so that its own dashes do not count as the
    // close.
    const std::size_t close = bytes.find("--", 4);
    // The byte after "--" must be at hand too, as it decides between the end of the comment and an
    // error: "--" may not stand inside one.
    if (close == std::string_view::npos || close + 2 >= bytes.size())
        return AtEof ? Step::Stop : Step::NeedMore;
    if (bytes[close + 2] != '>')
        return Step::Stop;
    // A comment holds any characters; "<" and "]]>" too.
    if (!IsXmlRun(bytes.data() + 4, bytes.data() + close, XmlRun::Markup))
        return Step::Stop;
    Pos += close + 3;
    return Step::Done;
}

PlainXmlReader::Step PlainXmlReader::Cdata()
{
    const std::string_view bytes(Buffer.data() + Pos, End - Pos);
    if (bytes.size() < 9)
        return AtEof ? Step::Stop : Step::NeedMore;
    // Character data may not stand outside the root, not even as an empty section.
    if (bytes.substr(0, 9) != "<![CDATA[" || Depth == 0)
        return Step::Stop;
    const std::size_t close = bytes.find("]]>", 9);
    if (close == std::string_view::npos)
        return AtEof ? Step::Stop : Step::NeedMore;
    const char* begin = bytes.data() + 9;
    const char* end = bytes.data() + close;
    if (!IsXmlRun(begin, end, XmlRun::Markup))
        return Step::Stop;
    // The section goes out as one piece with "&" and "<" as they stand; no references are read in
    // it.
    if (Parser.TextWanted && begin < end)
        Handler.Text(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    Pos += close + 3;
    return Step::Done;
}

// Searches from the innermost declaration outwards, so an inner one hides an outer one of the same
// prefix; the empty prefix is the default namespace. The pointer leads into Bindings and holds
// only until that changes, which is why DefaultUri is looked up again after every change.
const std::string* PlainXmlReader::Namespace(std::string_view prefix) const
{
    for (auto b = Bindings.rbegin(); b != Bindings.rend(); ++b)
        if (b->Prefix == prefix)
            return &b->Uri;
    return nullptr;
}

PlainXmlReader::Step PlainXmlReader::EndTag()
{
    char* const base = Buffer.data();
    const void* gt = std::memchr(base + Pos, '>', End - Pos);
    // At the end of the input this is no loop: Refill then fails and Read returns false, as Pos is
    // still before End.
    if (!gt)
        return Step::NeedMore;
    const char* close = static_cast<const char*>(gt);
    const char* name = base + Pos + 2;
    const char* nameEnd = XmlNameEnd(name, close);
    if (Depth == 0 || nameEnd == name)
        return Step::Stop;
    for (const char* p = nameEnd; p < close; ++p)
        if (!IsXmlBlank(*p))
            return Step::Stop;
    // OpenNames holds the names of the open elements end to end, and OpenStarts where each begins.
    // With "graph" and "node" open it is "graphnode" with starts 0 and 5, so the tail from the
    // last start is the name this tag must repeat.
    if (std::string_view(name, static_cast<std::size_t>(nameEnd - name)) !=
        std::string_view(OpenNames).substr(OpenStarts.back()))
        return Step::Stop;
    Pos = static_cast<std::size_t>(close - base) + 1;
    CloseElement();
    return Step::Done;
}

void PlainXmlReader::CloseElement()
{
    // The handler is told before the depth drops, so Depth() still gives the depth of the element
    // that ends.
    Handler.EndElement();
    --Parser.ElementDepth;
    // Bindings are marked with the depth of the element that declared them, so those of this
    // element lie at the back. Most elements declare none and skip the lookup.
    if (!Bindings.empty() && Bindings.back().Depth == Depth) {
        while (!Bindings.empty() && Bindings.back().Depth == Depth)
            Bindings.pop_back();
        DefaultUri = Namespace({});
    }
    --Depth;
    OpenNames.resize(OpenStarts.back());
    OpenStarts.pop_back();
}

// The start tag at Pos: parsed before anything in it is changed, so that
// a tag that the buffer does not hold whole is read again with more bytes.
PlainXmlReader::Step PlainXmlReader::StartTag()
{
    char* const base = Buffer.data();
    char* const end = base + End;
    if (RootSeen && Depth == 0)
        return Step::Stop;
    char* p = base + Pos + 1;
    char* const name = p;
    const char* nameColon = nullptr;
    p = const_cast<char*>(XmlNameEnd(p, end, &nameColon));
    // A name that reaches the end of the buffer may go on in the next bytes, so it cannot be
    // judged yet.
    if (p == end)
        return Step::NeedMore;
    if (p == name)
        return Step::Stop;
    const std::size_t nameBytes = static_cast<std::size_t>(p - name);
    bool empty = false;
    // The pointers lead into the buffer, which stays put until the next Refill; none happens
    // before the handler has been called.
    struct Attribute {
        char* Name;
        std::size_t NameBytes;
        const char* Colon;  // in the name, or nullptr
        bool Declares;      // xmlns or xmlns:PREFIX
        char* Begin;        // the value
        char* End;
        bool Plain;  // its bytes are its value
    };
    Attribute values[64];
    std::size_t declarations = 0, prefixed = 0;
    std::size_t count = 0;
    for (;;) {
        const char* const before = p;
        while (p < end && IsXmlBlank(*p))
            ++p;
        if (p == end)
            return Step::NeedMore;
        if (*p == '>')
            break;
        if (*p == '/') {
            if (p + 1 == end)
                return Step::NeedMore;
            if (p[1] != '>')
                return Step::Stop;
            // Steps onto the ">", so that both forms of the tag leave the loop with p at the same
            // place.
            empty = true;
            ++p;
            break;
        }
        // No blank was passed, as between the attributes in a="1"b="2". A 65th attribute also ends
        // the read, since values and expandedFrom hold 64.
        if (p == before || count == 64)
            return Step::Stop;
        char* const attr = p;
        const char* colon = nullptr;
        p = const_cast<char*>(XmlNameEnd(p, end, &colon));
        if (p == end)
            return Step::NeedMore;
        if (p == attr)
            return Step::Stop;
        const std::size_t attrBytes = static_cast<std::size_t>(p - attr);
        while (p < end && IsXmlBlank(*p))
            ++p;
        if (p == end)
            return Step::NeedMore;
        if (*p != '=')
            return Step::Stop;
        ++p;
        while (p < end && IsXmlBlank(*p))
            ++p;
        if (p == end)
            return Step::NeedMore;
        if (*p != '"' && *p != '\'')
            return Step::Stop;
        // Looks for the same quote that opened the value; the other quote and ">" may stand
        // inside.
        char* const close = static_cast<char*>(std::memchr(p + 1, *p, static_cast<std::size_t>(end - p - 1)));
        if (!close)
            return Step::NeedMore;
        const int plain = XmlValueScan(p + 1, close);
        if (plain < 0)
            return Step::Stop;
        // "xmlns" alone or followed by a colon; a name such as "xmlnsx" is an ordinary attribute.
        const bool declares = attr[0] == 'x' && std::string_view(attr, attrBytes).substr(0, 5) == "xmlns" &&
                              (attrBytes == 5 || colon == attr + 5);
        declarations += declares;
        prefixed += colon && !declares;
        values[count++] = Attribute{attr, attrBytes, colon, declares, p + 1, close, plain == 1};
        p = close + 1;
    }
    // The tag is now known to be whole, and NeedMore is not returned from here on: the steps below
    // change the buffer and the state, and could not be run twice.
    const std::size_t endAt = static_cast<std::size_t>(p - base);  // the ">"
    // Attributes named twice.
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(values[i].Name, values[i].NameBytes) == std::string_view(values[j].Name, values[j].NameBytes))
                return Step::Stop;
    // Raised before the declarations are stored, so that they carry this element's depth and
    // CloseElement finds them.
    ++Depth;
    // Values: references read, blanks as spaces, in place.
    for (std::size_t i = 0; i < count; ++i) {
        if (values[i].Plain)
            continue;
        // Writing in place works because a reference is longer than its character: out never
        // passes in. "a&amp;b" shrinks from 7 bytes to the 3 of "a&b", and End moves back to
        // match.
        char* out = values[i].Begin;
        for (char* in = values[i].Begin; in < values[i].End;) {
            if (*in == '&') {
                char decoded[4];
                std::size_t bytes = 0;
                const std::size_t length = XmlReference(in, values[i].End, decoded, bytes);
                if (length == 0)
                    return Step::Stop;
                // Copied as it is, so a line break written as "&#10;" stays one, while a bare line
                // break becomes a space below.
                std::memcpy(out, decoded, bytes);
                out += bytes;
                in += length;
            } else {
                *out++ = *in == '\t' || *in == '\n' ? ' ' : *in;
                ++in;
            }
        }
        values[i].End = out;
    }
    // Namespaces declared here.
    for (std::size_t i = 0; i < count && declarations > 0; ++i) {
        if (!values[i].Declares)
            continue;
        const std::string_view attr(values[i].Name, values[i].NameBytes);
        const std::string_view prefix = attr.size() > 5 ? attr.substr(6) : std::string_view();
        const std::string_view uri(values[i].Begin, static_cast<std::size_t>(values[i].End - values[i].Begin));
        // The reserved prefixes and namespaces are not taken, nor is a prefix declared empty.
        // xmlns="" is taken: its empty binding hides an outer default namespace.
        if (prefix == "xml" || prefix == "xmlns" || uri == XmlUri || uri == XmlnsUri || (!prefix.empty() && uri.empty()))
            return Step::Stop;
        // Copied, because the binding must outlive the buffer's present contents. All declarations
        // are stored before any name is resolved, as a tag may use a prefix ahead of its
        // declaration.
        Bindings.push_back(Binding{std::string(prefix), std::string(uri), Depth});
    }
    if (declarations > 0)
        DefaultUri = Namespace({});
    // The element's name and its other attributes with their namespaces.
    Expanded.clear();
    // Offsets, not pointers, as Expanded may move while it grows; npos marks an attribute that
    // goes by its plain name.
    std::size_t expandedFrom[64];
    for (std::size_t i = 0; i < count; ++i) {
        expandedFrom[i] = std::string::npos;
        // The default namespace does not apply to attributes, so one without a prefix needs no
        // lookup.
        if (prefixed == 0 || !values[i].Colon || values[i].Declares)
            continue;
        const std::string_view attr(values[i].Name, values[i].NameBytes);
        const std::size_t colon = static_cast<std::size_t>(values[i].Colon - values[i].Name);
        const std::string_view prefix = attr.substr(0, colon);
        const std::string* uri = prefix == "xml" ? nullptr : Namespace(prefix);
        if (prefix != "xml" && !uri)
            return Step::Stop;
        // With y bound to "u", y:b is stored as "u", the byte 1, "b" and a null, so the next name
        // starts 4 further on. Two prefixes bound to one namespace thus give equal strings, and
        // the check below finds y:b and z:b to be the same attribute.
        expandedFrom[i] = Expanded.size();
        Expanded.append(uri ? std::string_view(*uri) : XmlUri);
        Expanded += '\x01';
        Expanded.append(attr.substr(colon + 1));
        Expanded += '\0';
    }
    for (std::size_t i = 0; i < count && prefixed > 1; ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (expandedFrom[i] != std::string::npos && expandedFrom[j] != std::string::npos &&
                std::strcmp(Expanded.c_str() + expandedFrom[i], Expanded.c_str() + expandedFrom[j]) == 0)
                return Step::Stop;
    const std::string_view qname(name, nameBytes);
    XmlName element{{}, qname};
    if (nameColon) {
        const std::size_t colon = static_cast<std::size_t>(nameColon - name);
        const std::string_view prefix = qname.substr(0, colon);
        if (prefix == "xmlns")
            return Step::Stop;
        const std::string* uri = prefix == "xml" ? nullptr : Namespace(prefix);
        if (prefix != "xml" && !uri)
            return Step::Stop;
        element = XmlName{uri ? std::string_view(*uri) : XmlUri, qname.substr(colon + 1)};
    } else if (DefaultUri) {
        element.Uri = *DefaultUri;
    }
    // Must come before CloseElement runs for an empty element, which takes this entry off again.
    OpenStarts.push_back(OpenNames.size());
    OpenNames.append(qname);
    Attributes.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (values[i].Declares)
            continue;
        if (expandedFrom[i] != std::string::npos) {
            Attributes.push_back(Expanded.c_str() + expandedFrom[i]);
        } else {
            // The null falls on the "=" or blank after the name, and the one that ends the value
            // on its closing quote or, if the value shrank, earlier. Both bytes have been read by
            // now.
            values[i].Name[values[i].NameBytes] = '\0';
            Attributes.push_back(values[i].Name);
        }
        *values[i].End = '\0';
        Attributes.push_back(values[i].Begin);
    }
    Attributes.push_back(nullptr);
    Pos = endAt + 1;
    RootSeen = true;
    Parser.SawElement = true;
    // With a limit of 2, a third nested element throws before the handler hears of it. Fail does
    // not return, so this leaves Read as an exception and not as false.
    if (++Parser.ElementDepth > Parser.MaxDepth)
        Parser.Fail("the elements are nested deeper than " + std::to_string(Parser.MaxDepth) + " levels");
    // The name and the attributes point into the buffer, Expanded and Bindings, which later tokens
    // reuse: the handler must copy what it keeps.
    Handler.StartElement(element, Attributes.data());
    // The handler gets the same two calls for "<a/>" as for "<a></a>".
    if (empty)
        CloseElement();
    return Step::Done;
}
