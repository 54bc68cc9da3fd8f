// GraphML that other programs write: yEd's graphics and groups, igraph's
// and NetworkX's vertex names, empty ids, directed graphs with edge labels
// and weights; and nesting too deep to read.
#include "formats_fixture.h"
#include "graphml.h"

#include <vector>

namespace {


const ZNode* Named(const ZGraph& graph, const std::string& name)
{
    for (const ZNode* v : graph.Nodes)
        if (v->NameBytes() == name)
            return v;
    ADD_FAILURE() << "no vertex " << name;
    static const ZNode none(0, 0);
    return &none;
}

}  // namespace

TEST_F(FormatsTest, YedGraphicsGiveNamesPositionsAndGroupMembers)
{
    const ImportedGraph yed = ReadGraphML(TestData("yed_groups.graphml"));
    // The group comes before its members; a node without a label is named by its id.
    EXPECT_EQ(NamesOf(yed), (std::vector<std::string>{"Jakarta", "Bogor", "Depok", "Bodetabek", "Bekasi", "Tangerang",
                                                       "n4"}));
    // The centre of each box, 30 pixels to a cell; the group's open realizer.
    const std::vector<std::pair<double, double>> centres = {{0.5, 0.5}, {8, 0},  {115 / 30.0, 5.5}, {13.5, 5},
                                                            {12, 6},    {15, 6}, {-4.5, 2.5}};
    for (std::size_t i = 0; i < centres.size(); ++i) {
        SCOPED_TRACE(yed.Vertices[i].Name);
        EXPECT_TRUE(yed.Vertices[i].Placed);
        EXPECT_DOUBLE_EQ(yed.Vertices[i].X, centres[i].first);
        EXPECT_DOUBLE_EQ(yed.Vertices[i].Y, centres[i].second);
    }
    // In file order: the group's own edge comes first.
    EXPECT_EQ(yed.Edges, (std::vector<ImportedGraph::Edge>{{4, 5}, {0, 1}, {0, 2}, {1, 3}, {2, 4}, {6, 0}}));
    EXPECT_TRUE(yed.Directed);
    EXPECT_EQ(yed.EdgeLabels, 1u);
    EXPECT_EQ(yed.EdgeWeights, 0u);

    // On the grid the picture keeps its arrangement.
    const auto graph = ReadGraphFile(TestData("yed_groups.graphml"), GraphFormat::GraphML, {});
    ASSERT_EQ(graph->Nodes.size(), 7u);
    EXPECT_EQ(graph->Connectors.size(), 6u);
    EXPECT_GT(Named(*graph, "Bogor")->X, Named(*graph, "Jakarta")->X);
    EXPECT_GT(Named(*graph, "Depok")->Y, Named(*graph, "Jakarta")->Y);
    EXPECT_LT(Named(*graph, "n4")->X, Named(*graph, "Jakarta")->X);
    EXPECT_GT(Named(*graph, "Tangerang")->X, Named(*graph, "Bekasi")->X);
    EXPECT_EQ(Named(*graph, "Tangerang")->Y, Named(*graph, "Bekasi")->Y);
}

TEST_F(FormatsTest, GraphmlNamesComeFromLabelThenNameThenId)
{
    struct Case {
        const char* File;
        std::vector<std::string> Names;
        std::size_t Weights;
    };
    const Case cases[] = {
        {"igraph_names.graphml", {"Medan", "Binjai", "Tebing Tinggi", "Pematangsiantar"}, 3},
        {"nx_names.graphml", {"Bandung", "Cimahi", "Kota Garut"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        const ImportedGraph graph = ReadGraphML(TestData(c.File));
        EXPECT_EQ(NamesOf(graph), c.Names);
        EXPECT_EQ(graph.EdgeWeights, c.Weights);
        EXPECT_FALSE(graph.Directed);
    }
    // The label wins over the name and yEd's label, wherever it stands;
    // keys are known in any letter case.
    const std::string path = Put("both.graphml",
                                 "<graphml xmlns:y=\"http://www.yworks.com/xml/graphml\">"
                                 "<key id=\"n\" for=\"node\" attr.name=\"Name\"/><key id=\"l\" attr.name=\"label\"/>"
                                 "<graph><node id=\"a\"><data key=\"n\">nama</data><data key=\"l\">label</data></node>"
                                 "<node id=\"b\"><data key=\"g\"><y:ShapeNode><y:NodeLabel>yEd</y:NodeLabel>"
                                 "</y:ShapeNode></data><data key=\"n\">nama</data></node>"
                                 "<node id=\"c\"><data key=\"n\">nama saja</data></node></graph></graphml>");
    EXPECT_EQ(NamesOf(ReadGraphML(path)), (std::vector<std::string>{"label", "yEd", "nama saja"}));
}

TEST_F(FormatsTest, AnEmptyGraphmlIdIsAnId)
{
    const std::string path = Put("empty_id.graphml", "<graphml><graph edgedefault=\"undirected\"><node id=\"\"/>"
                                                     "<node id=\"b\"/><edge source=\"\" target=\"b\"/></graph></graphml>");
    const auto graph = ReadGraphFile(path, GraphFormat::GraphML, {});
    ASSERT_EQ(graph->Nodes.size(), 2u);
    EXPECT_EQ(graph->Nodes.front()->GetName(), nullptr);
    EXPECT_STREQ(graph->Nodes.back()->GetName(), "b");
    EXPECT_EQ(graph->Connectors.size(), 1u);

    const std::string twice = Put("empty_twice.graphml", "<graphml><graph><node id=\"\"/>\n<node id=\"\"/></graph></graphml>");
    const std::string message = ReadError(twice, GraphFormat::GraphML);
    EXPECT_EQ(message.rfind(twice + ", line 2, column", 0), 0u) << message;
    EXPECT_NE(message.find("the vertex id \"\" is used twice"), std::string::npos) << message;
}

TEST_F(FormatsTest, GraphmlNestedTooDeepIsAFormatError)
{
    // <graphml>, <graph>, <node> and <data> are four levels: 508 more reach the limit.
    auto nested = [](int levels) {
        std::string xml = "<graphml><graph><node id=\"a\"><data key=\"d\">";
        for (int i = 0; i < levels; ++i)
            xml += "<y>";
        for (int i = 0; i < levels; ++i)
            xml += "</y>";
        return xml + "</data></node></graph></graphml>";
    };
    EXPECT_EQ(ReadError(Put("deepest.graphml", nested(MaxXmlDepth - 4)), GraphFormat::GraphML), "no error");
    const std::string tooDeep = Put("too_deep.graphml", nested(MaxXmlDepth - 3));
    const std::string message = ReadError(tooDeep, GraphFormat::GraphML);
    // The column of the offending tag's ">", after 43 characters and 508 "<y>".
    EXPECT_EQ(message, tooDeep + ", line 1, column " + std::to_string(43 + 3 * (MaxXmlDepth - 3)) +
                           ": the elements are nested deeper than 512 levels");

    // A hundred thousand levels anywhere in the document, in one line.
    std::string open;
    for (int i = 0; i < 100000; ++i)
        open += "<k>";
    const std::string huge = Put("huge.graphml", "<graphml>" + open);
    const std::string hugeMessage = ReadError(huge, GraphFormat::GraphML);
    EXPECT_EQ(hugeMessage.rfind(huge + ", line 1, column ", 0), 0u) << hugeMessage;
    EXPECT_NE(hugeMessage.find("nested deeper than 512"), std::string::npos) << hugeMessage;
}

TEST_F(FormatsTest, DirectedGraphmlIsMarkedAndItsEdgeDataCounted)
{
    // NetworkX's DiGraph: Ani -> Budi (weight), Budi -> Ani (weight), Budi -> Citra (label), Citra -> Dewi.
    const ImportedGraph nx = ReadGraphML(TestData("nx_directed.graphml"));
    EXPECT_TRUE(nx.Directed);
    EXPECT_EQ(nx.Edges.size(), 4u);
    EXPECT_EQ(nx.EdgeWeights, 2u);
    EXPECT_EQ(nx.EdgeLabels, 1u);
    ExpectOppositeArcsJoined(TestData("nx_directed.graphml"), GraphFormat::GraphML);

    // An edge that says it is directed in an undirected graph; labels and
    // weights from the keys' defaults; an empty label is no label.
    const std::string path =
        Put("mixed.graphml", "<graphml><key id=\"w\" for=\"edge\" attr.name=\"weight\"><default>1</default></key>"
                             "<key id=\"l\" for=\"edge\" attr.name=\"label\"/><graph edgedefault=\"undirected\">"
                             "<node id=\"a\"/><node id=\"b\"/><edge source=\"a\" target=\"b\"><data key=\"l\"> </data></edge>"
                             "<edge source=\"b\" target=\"a\" directed=\"true\"><data key=\"l\">x</data></edge>"
                             "</graph></graphml>");
    const ImportedGraph mixed = ReadGraphML(path);
    EXPECT_TRUE(mixed.Directed);
    EXPECT_EQ(mixed.EdgeWeights, 2u);
    EXPECT_EQ(mixed.EdgeLabels, 1u);
    const ImportedGraph plain = ReadGraphML(TestData("nx_plain.graphml"));
    EXPECT_FALSE(plain.Directed);
    EXPECT_EQ(plain.EdgeLabels + plain.EdgeWeights, 0u);
}
