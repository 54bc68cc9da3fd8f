// Graphs for the format tests: made from .grf text, compared by the .grf
// text the editor writes for them, and files in a scratch folder.
#pragma once

#include "graphfile.h"
#include "graphformat.h"
#include "importedgraph.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// What the shell command prints on its standard output (add " 2>&1" for
// its errors too).
inline std::string CommandOutput(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        ::pclose(pipe);
    }
    return output;
}

// The names of an imported graph's vertices, in file order.
inline std::vector<std::string> NamesOf(const ImportedGraph& graph)
{
    std::vector<std::string> names;
    for (const ImportedGraph::Vertex& v : graph.Vertices)
        names.push_back(v.Name);
    return names;
}

// A file of tests/data.
inline std::string TestData(const std::string& name)
{
    return std::string(LINTARA_TEST_DATA) + "/" + name;
}

inline std::unique_ptr<ZGraph> GraphOf(const std::string& grf)
{
    auto graph = std::make_unique<ZGraph>();
    MemoryStream in(grf);
    ReadGraph(*graph, in, {});
    return graph;
}

// The .grf text the editor writes for the graph.
inline std::string GrfOf(const ZGraph& graph)
{
    MemoryStream out;
    WriteGraph(graph, out);
    return out.Data();
}

// NetworkX's DiGraph of the fixtures nx_directed.graphml and
// nx_nodelink_directed.json (Ani -> Budi and Budi -> Ani with weights,
// Budi -> Citra with a label, Citra -> Dewi) comes in as three edges, and
// what was not kept is reported; opposite arcs are not "repeated".
inline void ExpectOppositeArcsJoined(const std::string& path, GraphFormat format)
{
    std::vector<std::string> messages;
    const auto graph = ReadGraphFile(path, format, [&](const std::string& m) { messages.push_back(m.substr(path.size())); });
    EXPECT_EQ(graph->Nodes.size(), 4u);
    EXPECT_EQ(graph->Connectors.size(), 3u);
    EXPECT_EQ(messages, (std::vector<std::string>{": 4 arc(s) of a directed graph read as undirected edges",
                                                  ": 1 arc(s) joined with the opposite arc into one edge",
                                                  ": 1 edge label(s) left out", ": 2 edge weight(s) left out"}));
}

class FormatsTest : public ScratchDirTest {
protected:
    FormatsTest() : ScratchDirTest("formats_test") {}

    // The message of the FormatError that reading the file throws, or "no error".
    std::string ReadError(const std::string& path, GraphFormat format)
    {
        try {
            ReadGraphFile(path, format, {});
        } catch (const FormatError& e) {
            return e.what();
        }
        return "no error";
    }

};
