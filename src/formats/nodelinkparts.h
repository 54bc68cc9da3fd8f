// The parts of the node-link JSON reader (nodelink.h) that its two ways of
// reading share: the one that streams the file's events (nodelinkstream.cpp),
// and the one that holds the whole document for files laid out otherwise.
#pragma once

#include "importedgraph.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

// Adds the vertices and edges of the lists, one element at a time, with the
// errors (FormatError) that name the element by its index.
class NodeLinkAdder {
public:
    NodeLinkAdder(ImportedGraph& graph, const std::string& fileName) : Target(graph), FileName(fileName) {}

    ImportedGraph& Graph() const { return Target; }

    // Element i of "nodes".
    void Node(std::size_t i, const nlohmann::json& node);
    // Element i of the list named listName ("edges" or "links"); the
    // vertices are all known.
    void Edge(const char* listName, std::size_t i, const nlohmann::json& link);

    [[noreturn]] void Fail(const std::string& what) const;

private:
    ImportedGraph& Target;
    const std::string& FileName;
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
// caller reads it as a whole document instead. Throws the parser's error as
// a NodeLinkSyntaxError.
bool StreamNodeLink(std::string_view text, NodeLinkAdder& adder);
