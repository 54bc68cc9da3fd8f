// bgl_search FILE.grf: the baseline for lintara-cli search. A plain C++
// program that reads a graph file with the standard streams, builds a Boost
// Graph Library adjacency list and runs a breadth-first search from the
// START vertex, then prints the number of edges on the path to FINISH.
//
// It reads the vertex and edge lines of the graph file format: a keyword
// (NODE, START, FINISH or CONNECTOR, in any letter case), then the numbers.
// Names are not kept; where two vertices share a cell, edges join the first.
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/visitors.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

std::uint64_t CellKey(std::int32_t x, std::int32_t y)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

std::string Upper(std::string word)
{
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return word;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: bgl_search FILE.grf\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "bgl_search: cannot open " << argv[1] << "\n";
        return 1;
    }

    std::unordered_map<std::uint64_t, std::size_t> vertexOf;  // cell -> vertex
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    std::size_t vertexCount = 0;
    long long start = -1;
    long long finish = -1;
    std::size_t badLines = 0;

    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::istringstream fields(line);
        std::string keyword;
        fields >> keyword;
        keyword = Upper(keyword);
        if (keyword == "NODE" || keyword == "START" || keyword == "FINISH") {
            std::int32_t x, y;
            if (!(fields >> x >> y)) {
                ++badLines;
                continue;
            }
            const std::size_t v = vertexCount++;
            vertexOf.emplace(CellKey(x, y), v);  // the first vertex of a cell wins
            if (keyword == "START")
                start = static_cast<long long>(v);
            else if (keyword == "FINISH")
                finish = static_cast<long long>(v);
        } else if (keyword == "CONNECTOR") {
            std::int32_t x1, y1, x2, y2;
            if (!(fields >> x1 >> y1 >> x2 >> y2)) {
                ++badLines;
                continue;
            }
            const auto a = vertexOf.find(CellKey(x1, y1));
            const auto b = vertexOf.find(CellKey(x2, y2));
            if (a == vertexOf.end() || b == vertexOf.end() || a->second == b->second) {
                ++badLines;
                continue;
            }
            edges.emplace_back(a->second, b->second);
        } else {
            ++badLines;
        }
    }

    if (badLines > 0)
        std::cerr << "bgl_search: " << badLines << " lines skipped\n";
    if (start < 0 || finish < 0 || start == finish) {
        std::cout << "no START and FINISH\n";
        return 1;
    }

    Graph graph(edges.begin(), edges.end(), vertexCount);
    std::vector<Vertex> predecessor(vertexCount);
    const Vertex source = static_cast<Vertex>(start);
    const Vertex target = static_cast<Vertex>(finish);
    predecessor[source] = source;
    std::vector<boost::default_color_type> colour(vertexCount);
    boost::breadth_first_search(
        graph, source,
        boost::visitor(boost::make_bfs_visitor(
                           boost::record_predecessors(predecessor.data(), boost::on_tree_edge())))
            .color_map(colour.data()));

    if (colour[target] == boost::white_color) {
        std::cout << "no path\n";
        return 0;
    }
    std::size_t length = 0;
    for (Vertex v = target; v != source; v = predecessor[v])
        ++length;
    std::cout << "path: " << length << " edges, " << length + 1 << " vertices\n";
    return 0;
}
