// The events of an XML document as the plain XML scanner (xmlplain.h) and
// expat report them, written down as one text, for the tests and the fuzz
// target that hold the two against each other.
#pragma once

#include "graphformat.h"
#include "xmlparser.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace xml_events {

// Writes down every event, with its text in one piece between elements.
// Like the GraphML reader it asks for text in some elements only: in those
// whose name does not start with "s".
class Recorder : public XmlHandler {
public:
    XmlParser* Parser = nullptr;
    std::string Log;

    void StartElement(XmlName name, const char* const* attributes) override
    {
        Log += "<{" + std::string(name.Uri) + "}" + std::string(name.Local);
        for (; *attributes; attributes += 2)
            Log += " [" + std::string(attributes[0]) + "]=[" + attributes[1] + "]";
        Log += ">";
        Wanted.push_back(name.Local.empty() || name.Local[0] != 's');
        Parser->WantText(Wanted.back());
    }
    void EndElement() override
    {
        Log += "</>";
        Wanted.pop_back();
        Parser->WantText(!Wanted.empty() && Wanted.back());
    }
    void Text(std::string_view text) override { Log.append(text); }

private:
    std::vector<bool> Wanted;  // of the open elements
};

// A source that gives the document in blocks of the size.
inline XmlParser::Source SourceOf(const std::string& bytes, std::size_t& at, std::size_t block)
{
    return [&bytes, &at, block](char* buffer, std::size_t size) {
        const std::size_t count = std::min({size, block, bytes.size() - at});
        std::copy_n(bytes.data() + at, count, buffer);
        at += count;
        return count;
    };
}

struct Outcome {
    bool Read = false;  // by the scanner, else declined
    std::string Log;
};

inline Outcome Plain(const std::string& bytes, std::size_t block = std::size_t{1} << 30)
{
    Recorder recorder;
    XmlParser parser("doc.xml", recorder, 64);
    recorder.Parser = &parser;
    std::size_t at = 0;
    Outcome outcome;
    try {
        outcome.Read = parser.ParsePlain(SourceOf(bytes, at, block));
    } catch (const FormatError&) {
        outcome.Read = false;
    }
    outcome.Log = recorder.Log;
    return outcome;
}

// Expat's events; "error" for a document it refuses.
inline std::string Expat(const std::string& bytes)
{
    Recorder recorder;
    XmlParser parser("doc.xml", recorder, 64);
    recorder.Parser = &parser;
    std::size_t at = 0;
    try {
        parser.Parse(SourceOf(bytes, at, std::size_t{1} << 30));
    } catch (const FormatError&) {
        return "error";
    }
    return recorder.Log;
}

}  // namespace xml_events
