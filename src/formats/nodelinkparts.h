// The parts of the node-link JSON reader (nodelink.h) that its two ways of
// reading share: the one that streams the file's events (nodelinkstream.cpp),
// and the one that holds the whole document for files laid out otherwise.
#pragma once

#include "importedgraph.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A member of a vertex or an edge as the reader keeps it: a scalar, or a
// list or an object (Other), whose contents are never looked at.
struct NodeLinkValue {
    enum class Kind : unsigned char { Absent, Null, Boolean, Integer, Unsigned, Float, String, Other };
    Kind Type = Kind::Absent;
    bool Bool = false;
    std::int64_t Int = 0;
    std::uint64_t UInt = 0;
    double Float = 0;
    std::string Text;

    bool Present() const { return Type != Kind::Absent; }
    bool IsNull() const { return Type == Kind::Null; }
    bool IsString() const { return Type == Kind::String; }
    bool IsNumber() const { return Type == Kind::Integer || Type == Kind::Unsigned || Type == Kind::Float; }
    double Number() const;
    // The value as nlohmann's dump writes it.
    std::string Dump() const;
    // Appends a number as dump writes it.
    void AppendNumber(std::string& out) const;
    static NodeLinkValue From(const nlohmann::json& value);
};

// A vertex or an edge: whether it is an object, and the members read.
struct NodeLinkElement {
    bool Object = false;
    NodeLinkValue Id, Label, Name, X, Y, Role, Source, Target, Weight;

    // The member kept under this name, or nullptr.
    NodeLinkValue* Member(std::string_view name);
    // Starts another element, keeping the memory of the texts.
    void Reset(bool object);
    static NodeLinkElement From(const nlohmann::json& element);
};

// Adds the vertices and edges of the lists, one element at a time, with the
// errors (FormatError) that name the element by its index.
class NodeLinkAdder {
public:
    NodeLinkAdder(ImportedGraph& graph, const std::string& fileName) : Target(graph), FileName(fileName) {}

    ImportedGraph& Graph() const { return Target; }

    // Element i of "nodes".
    void Node(std::size_t i, const NodeLinkElement& node);
    // Element i of the list named listName ("edges" or "links"); the
    // vertices are all known.
    void Edge(const char* listName, std::size_t i, const NodeLinkElement& link);

    [[noreturn]] void Fail(const std::string& what) const;

private:
    // The key of an id into Key, or into KeyNumber for a whole number from 0
    // up: false when it is not a string or a number.
    bool KeyOf(const NodeLinkValue& id);

    ImportedGraph& Target;
    const std::string& FileName;
    std::string Key;
    std::optional<std::uint64_t> KeyNumber;
};

// What stopped the parser: a syntax error at a byte (Parse: true) or
// another error of the parser's.
struct NodeLinkSyntaxError {
    std::size_t Position = 0;
    std::string What;
    bool Parse = true;
};

// Reads the document as a stream of events, handing each element of the
// lists to adder as it ends, without ever holding the whole document: true
// when done (the graph read; adder's errors and the document's shape checked
// in the order that the whole-document reading checks them); false, with
// nothing thrown, when the document's members come in an order the stream
// cannot follow (the edges before the vertices, a list given twice): the
// caller reads it as a whole document instead; false too when lists and
// objects are nested deeper than MaxJsonDepth. Throws the parser's error as
// a NodeLinkSyntaxError.
bool StreamNodeLink(std::string_view text, NodeLinkAdder& adder);
