// DOT files read as Graphviz draws them: each vertex is named by the text
// Graphviz shows for it (its id where it has no label of its own, records
// and HTML labels as plain text, charset=latin1), the whole of Graphviz's
// own examples compared name by name with what `dot` draws, and every
// error with the file and the line.
#include "formats_fixture.h"

#include "dot.h"
#include "dotlabel.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

namespace {

std::string Data(const std::string& name)
{
    return std::string(LINTARA_TEST_DATA) + "/" + name;
}


// Runs of blanks and line breaks as one space, none at either end.
std::string Squeezed(const std::string& text)
{
    std::istringstream words(text);
    std::string word, out;
    while (words >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

}  // namespace

TEST_F(FormatsTest, DotVerticesAreNamedByTheTextGraphvizDraws)
{
    const ImportedGraph graph = ReadDot(Data("dot_labels.gv"));
    EXPECT_EQ(NamesOf(graph), (std::vector<std::string>{
                                  "Ibu kota",                  // its own label
                                  "Bogor",                     // none of its own: its id
                                  "Depok (Peta)",              // \N and \G
                                  "C:\\new\\",                 // "\\" is "\"
                                  "Sunda\nKelapa Kota {Tua}",  // a record's fields, \l a line end
                                  "R&D <x> \xC3\xA9t\xC3\xA9 \"q\"",  // an HTML label's text
                                  "",                          // label="" leaves it unnamed
                              }));
    EXPECT_TRUE(graph.Directed);
    EXPECT_EQ(graph.Edges.size(), 5u);
    EXPECT_EQ(graph.EdgeLabels, 1u);
    EXPECT_EQ(graph.EdgeWeights, 2u);
}

TEST(DotLabelText, FollowsGraphvizRules)
{
    const DotNames names{"v1", "G"};
    struct Case {
        const char* Label;
        DotLabelKind Kind;
        const char* Text;
    };
    const Case cases[] = {
        {"\\N", DotLabelKind::Plain, "v1"},
        {"\\\\N is \\N", DotLabelKind::Plain, "\\N is v1"},
        {"\\G/\\N\\E", DotLabelKind::Plain, "G/v1"},
        {"one\\ltwo\\rthree\\n", DotLabelKind::Plain, "one\ntwo\rthree"},
        {"R&D &amp; &bogus; &#65;&#x42;&#0; x\\qy\\", DotLabelKind::Plain, "R&D & &bogus; AB&#0; xqy"},
        {"&apos;&nbsp;&thetasym;&#x1F600;", DotLabelKind::Plain, "&apos;\xC2\xA0&thetasym;\xF0\x9F\x98\x80"},
        {"\\N", DotLabelKind::Record, "v1"},
        {"<f0> a|<f1>|{b|{c\\|d|\\<e\\>}}|\\ f", DotLabelKind::Record, "a b c|d <e> f"},
        {"{unbalanced", DotLabelKind::Record, "v1"},
        {"", DotLabelKind::Record, ""},
        {"<table><tr><td>a</td><td><b>b</b>c</td></tr></table>", DotLabelKind::Html, "a bc"},
        {"x\n  <br/>y &lt;&amp;&gt; \\N<!-- note -->", DotLabelKind::Html, "x y <&> v1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(DotLabelText(c.Label, c.Kind, names), c.Text);
    }
    // Hostile labels: nesting deeper than a stack takes, \N made huge.
    EXPECT_EQ(DotLabelText(std::string(200000, '{') + std::string(200000, '}'), DotLabelKind::Record, names), "v1");
    const std::string longId(1000, 'v');
    std::string fields;
    for (int i = 0; i < 100000; ++i)
        fields += "\\N|";
    const DotNames limited{longId, "G", 5000};
    EXPECT_LT(DotLabelText(fields, DotLabelKind::Record, limited).size(), 8000u);
    EXPECT_LT(DotLabelText(fields, DotLabelKind::Plain, limited).size(), 8000u);
}

TEST_F(FormatsTest, DotCharsetLatin1IsReadAsLatin1)
{
    const ImportedGraph latin1 = ReadDot(Data("dot_latin1.gv"));
    EXPECT_EQ(NamesOf(latin1), (std::vector<std::string>{"Bras\xC3\xADlia", "S\xC3\xA3o Paulo",
                                                         "caf\xC3\xA9 \xC3\xA9 kafe"}));
    // Graphviz draws the same.
    const std::string svg = CommandOutput("dot -Tsvg '" + Data("dot_latin1.gv") + "'");
    EXPECT_NE(svg.find(">caf\xC3\xA9 \xC3\xA9 kafe</text>"), std::string::npos) << svg;
    // Without a charset the bytes are kept as they are.
    const ImportedGraph bytes = ReadDot(Put("bytes.gv", "graph { \"caf\xE9\" }"));
    EXPECT_EQ(NamesOf(bytes), (std::vector<std::string>{"caf\xE9"}));
}

// The examples of Debian's graphviz-doc, each vertex's name compared with
// the text `dot -Txdot` draws for it (blanks squeezed: a line break is a
// space on the grid).
TEST_F(FormatsTest, DotGraphvizExamplesKeepEveryNameGraphvizDraws)
{
    const std::string examples = "/usr/share/doc/graphviz/examples/graphs";
    ASSERT_TRUE(std::filesystem::is_directory(examples)) << "graphviz-doc is not installed";
    const std::string script = Dir + "/drawn.py";
    std::ofstream(script) << R"(
import re, subprocess, sys
import pygraphviz
for path in sys.argv[1:]:
    out = subprocess.run(["dot", "-Txdot", path], capture_output=True).stdout
    g = pygraphviz.AGraph(string=out.decode("utf-8", "replace"))
    texts = []
    for n in g.nodes():
        drawn = (" " + (n.attr.get("_ldraw_") or "")).encode()
        words = []
        for m in re.finditer(rb" T [-\d.]+ [-\d.]+ -?\d [\d.]+ (\d+) -", drawn):
            words.append(drawn[m.end():m.end() + int(m.group(1))].decode())
        texts.append(" ".join(" ".join(words).split()))
    print("== " + path)
    print("\n".join(sorted(texts)))
)";
    // Vertices and named vertices of a few, as `gc -n` and Graphviz count them.
    const std::map<std::string, std::pair<std::size_t, std::size_t>> counts = {
        {"undirected/ER.gv", {12, 12}},     {"directed/records.gv", {7, 7}},
        {"directed/biological.gv", {16, 15}}, {"directed/switch.gv", {64, 0}},
        {"directed/pgram.gv", {59, 59}},    {"directed/Latin1.gv", {1, 1}},
    };
    std::size_t counted = 0;
    std::string command = "/usr/bin/python3 '" + script + "'";
    std::map<std::string, std::string> ours;  // by path: the sorted names, one a line
    for (const auto& entry : std::filesystem::recursive_directory_iterator(examples)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = std::filesystem::relative(entry.path(), examples).string();
        SCOPED_TRACE(name);
        std::string path = entry.path().string();
        if (entry.path().extension() == ".gz") {
            path = Dir + "/" + entry.path().stem().string();
            ASSERT_EQ(std::system(("gzip -dc '" + entry.path().string() + "' > '" + path + "'").c_str()), 0);
        }
        const ImportedGraph graph = ReadDot(path);
        std::vector<std::string> names;
        std::size_t named = 0;
        for (const ImportedGraph::Vertex& v : graph.Vertices) {
            names.push_back(Squeezed(v.Name));
            named += v.Name.empty() ? 0 : 1;
        }
        std::sort(names.begin(), names.end());
        std::string& lines = ours[path];
        for (const std::string& text : names)
            lines += text + "\n";
        // dot writes its xdot in the graph's charset: this one is compared above.
        if (name != "directed/Latin1.gv")
            command += " '" + path + "'";
        if (const auto at = counts.find(name); at != counts.end()) {
            EXPECT_EQ(graph.Vertices.size(), at->second.first);
            EXPECT_EQ(named, at->second.second);
            ++counted;
        }
    }
    EXPECT_EQ(ours.size(), 60u);
    EXPECT_EQ(counted, counts.size());

    const std::string drawn = CommandOutput(command);
    std::size_t compared = 0;
    for (std::size_t at = drawn.find("== "); at != std::string::npos; ++compared) {
        const std::size_t pathEnd = drawn.find('\n', at);
        const std::size_t next = drawn.find("\n== ", pathEnd);
        const std::string path = drawn.substr(at + 3, pathEnd - at - 3);
        const std::string texts = drawn.substr(pathEnd + 1, next == std::string::npos ? std::string::npos : next + 1 - pathEnd - 1);
        EXPECT_EQ(texts, ours[path]) << path;
        at = next == std::string::npos ? next : next + 1;
    }
    EXPECT_EQ(compared, 59u) << drawn.substr(0, 2000);
}
