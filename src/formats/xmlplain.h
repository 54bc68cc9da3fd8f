// A quicker reader of the plain XML that nearly every big GraphML file is:
// UTF-8, elements with attributes, text, comments, CDATA sections, the five
// predefined entities and character references, namespaces. It reports the
// same events as XmlParser reads with expat. Whatever else a document holds
// (a document type, processing instructions, a carriage return, a token
// longer than MaxTokenBytes) and every error of the XML stop it: the caller
// then reads the document again with expat, which reports the error with
// its place, or reads what this reader does not.
//
// Written by hand because it wins by measurement: expat alone, with empty
// handlers, took 2.5 to 3 times the time of saving the 1000 x 1000 maze as
// .grf; with this reader the whole GraphML import of that maze takes 0.53
// times what it took on expat, 3.0 times the save (bench/README.md,
// "GraphML import of plain XML"). The tests and the fuzz target
// fuzz_xmlplain check it against expat, event by event.
#pragma once

#include "xmlparser.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class PlainXmlReader {
public:
    // The longest element, comment or run of text read: a longer one stops
    // the reader.
    static constexpr std::size_t MaxTokenBytes = std::size_t{1} << 23;

    // parser: asked for the elements' depth limit and what text the
    // handler wants, and told the depth.
    PlainXmlReader(XmlParser& parser, XmlHandler& handler);

    // Reads the whole document; false where the reader stopped (the handler
    // has seen part of it). Throws what the handler and the source throw,
    // and the FormatError of elements nested too deep.
    bool Read(const XmlParser::Source& source);

private:
    enum class Step { Done, NeedMore, Stop };

    bool Refill();
    bool Prolog();
    Step Next();
    Step StartTag();
    Step EndTag();
    Step Comment();
    Step Cdata();
    bool Text(const char* begin, const char* end);
    // The namespace of a prefix, or nullptr when none is bound.
    const std::string* Namespace(std::string_view prefix) const;
    void CloseElement();

    XmlParser& Parser;
    XmlHandler& Handler;
    const XmlParser::Source* Source = nullptr;
    std::string Buffer;
    std::size_t Pos = 0, End = 0;
    bool AtEof = false;
    bool RootSeen = false;
    int Depth = 0;

    struct Binding {
        std::string Prefix, Uri;
        int Depth;
    };
    std::vector<Binding> Bindings;
    const std::string* DefaultUri = nullptr;  // of the bindings, for names without a prefix
    // The qualified names of the open elements, one after another, and
    // where each starts.
    std::string OpenNames;
    std::vector<std::size_t> OpenStarts;
    // Of the start tag at hand.
    std::vector<const char*> Attributes;
    std::string Expanded;  // attribute names with a namespace
};
