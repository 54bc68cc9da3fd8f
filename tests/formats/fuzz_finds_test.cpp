// Inputs that failed the round trip of the fuzz targets (tests/fuzz), kept in
// tests/data/fuzz: each reads as the graph it holds, and that graph written
// in the same format reads back the same.
#include "formats_fixture.h"

#include <string>

using namespace std::string_literals;

namespace {

struct Find {
    const char* File;
    GraphFormat Format;
    std::string Grf;  // the graph read, as the editor writes it; empty: not compared
};

const Find Finds[] = {
    // cgraph's own quoting could not write a name holding a backslash before
    // a quote, or ending in a backslash (from HTML labels): the file did not
    // read back. (Laid out: the cells are not compared.)
    {"dot_backslash_quote.dot", GraphFormat::Dot, ""},
    {"dot_trailing_backslash.dot", GraphFormat::Dot, ""},
    // The edge list writer wrote a first name starting with a BOM, which
    // reads as the file's BOM, and a first edge "from to", which reads as a
    // header. (Laid out: the cells are not compared.)
    {"edgelist_bom_name.edgelist", GraphFormat::EdgeList, ""},
    {"edgelist_header_names.edgelist", GraphFormat::EdgeList, ""},
    // The GML writer wrote a byte that is not UTF-8 (Latin-1 here) as "&#NN;",
    // which reads back as the character NN in UTF-8.
    {"gml_latin1_label.gml", GraphFormat::Gml, "NODE 1 2 Kopi \xA6 Tubruk\nNODE 3 2 Caf\xE9\nCONNECTOR 1 2 3 2\n"},
    // ... and NUL as "&#0;", an overlong, surrogate, beyond U+10FFFF or F9-led
    // sequence as a character, none of which reads back as the bytes it was.
    {"gml_bytes_not_utf8.gml", GraphFormat::Gml,
     "NODE 1 2 a\0b\x01" "c\nNODE 3 2 \xC0\x80\xED\xA0\x80\xF4\x90\x80\x80\xF9\x89\x89\x89\nCONNECTOR 1 2 3 2\n"s},
    // Positions a denormal apart (an infinite scale) and from -1e308 to
    // 1e308 (an infinite spread) gave cells from NaN and a signed overflow.
    {"json_tiny_distances.json", GraphFormat::Json, "NODE 0 0 1\nNODE 0 3 2\nCONNECTOR 0 0 0 3\n"},
    {"json_huge_spread.json", GraphFormat::Json, "NODE 3 0 1\nNODE 0 0 2\nCONNECTOR 3 0 0 0\n"},
};

}  // namespace

TEST_F(FormatsTest, WhatTheFuzzersFoundReadsBackTheSame)
{
    for (const Find& find : Finds) {
        SCOPED_TRACE(find.File);
        const auto first = ReadGraphFile(std::string(LINTARA_TEST_DATA) + "/fuzz/" + find.File, find.Format, {});
        if (!find.Grf.empty()) {
            EXPECT_EQ(GrfOf(*first), find.Grf);
        }
        EXPECT_FALSE(first->Nodes.empty());
        const std::string written = Dir + "/written." + InfoOf(find.Format).Name;
        WriteGraphFile(*first, written, find.Format);
        std::vector<std::string> messages;
        const auto second = ReadGraphFile(written, find.Format, [&](const std::string& m) { messages.push_back(m); });
        EXPECT_EQ(GrfOf(*second), GrfOf(*first));
        EXPECT_TRUE(messages.empty());
    }
}
