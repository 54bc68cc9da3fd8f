// Graphs for the format tests: made from .grf text, compared by the .grf
// text the editor writes for them, and files in a scratch folder.
#pragma once

#include "graphfile.h"
#include "graphformat.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
