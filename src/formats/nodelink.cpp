#include "nodelink.h"

#include "filebytes.h"
#include "graphformat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using nlohmann::json;

namespace {

[[noreturn]] void SyntaxError(std::string_view text, const std::string& fileName, const json::parse_error& e)
{
    const std::size_t end = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    long long line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    std::string what = e.what();
    const std::string::size_type detail = what.find("syntax error");
    if (detail != std::string::npos)
        what.erase(0, detail);
    throw FormatError(fileName, line, static_cast<long long>(end - lineStart + 1), what);
}

std::string NameOf(const json& id)
{
    return id.is_string() ? id.get<std::string>() : id.dump();
}

}  // namespace

ImportedGraph ParseNodeLink(std::string_view text, const std::string& fileName)
{
    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        SyntaxError(text, fileName, e);
    }
    auto fail = [&](const std::string& what) { throw FormatError(fileName, 0, 0, what); };
    if (!document.is_object() || !document.contains("nodes") || !document["nodes"].is_array())
        fail("the JSON has no \"nodes\" list");
    const char* linksName = document.contains("links") ? "links" : "edges";
    const json empty = json::array();
    const json& links = document.contains(linksName) ? document[linksName] : empty;
    if (!links.is_array())
        fail(std::string("\"") + linksName + "\" is not a list");

    ImportedGraph graph;
    const json& nodes = document["nodes"];
    graph.Vertices.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const json& node = nodes[i];
        const std::string where = "nodes[" + std::to_string(i) + "]";
        if (!node.is_object() || !node.contains("id"))
            fail(where + " has no \"id\"");
        ImportedGraph::Vertex vertex;
        const auto label = node.find("label");
        vertex.Name = label != node.end() && label->is_string() ? label->get<std::string>() : NameOf(node["id"]);
        if (vertex.Name.size() > MaxNameBytes)
            fail(where + ": the name is longer than " + std::to_string(MaxNameBytes) + " bytes");
        const auto x = node.find("x"), y = node.find("y");
        if (x != node.end() && y != node.end()) {
            if (!x->is_number() || !y->is_number())
                fail(where + ": x and y must be numbers");
            vertex.X = x->get<double>();
            vertex.Y = y->get<double>();
            vertex.Placed = std::isfinite(vertex.X) && std::isfinite(vertex.Y);
        }
        const auto role = node.find("role");
        const auto index = static_cast<std::uint32_t>(graph.Vertices.size());
        if (role != node.end() && *role == "start" && !graph.Start)
            graph.Start = index;
        else if (role != node.end() && *role == "finish" && !graph.Finish)
            graph.Finish = index;
        if (!graph.AddVertex(node["id"].dump(), std::move(vertex)))
            fail(where + ": the id " + node["id"].dump() + " is used twice");
    }
    graph.Edges.reserve(links.size());
    for (std::size_t i = 0; i < links.size(); ++i) {
        const json& link = links[i];
        const std::string where = std::string(linksName) + "[" + std::to_string(i) + "]";
        if (!link.is_object() || !link.contains("source") || !link.contains("target"))
            fail(where + " needs a \"source\" and a \"target\"");
        const auto a = graph.FindVertex(link["source"].dump());
        const auto b = graph.FindVertex(link["target"].dump());
        if (!a || !b)
            fail(where + " names an unknown vertex " + link[a ? "target" : "source"].dump());
        graph.Edges.emplace_back(*a, *b);
    }
    return graph;
}

ImportedGraph ReadNodeLink(const std::string& fileName)
{
    return ParseNodeLink(ReadFileBytes(fileName), fileName);
}

void WriteNodeLink(const ZGraph& graph, TStream& out)
{
    LineWriter writer(out);
    writer.Write("{\"directed\": false, \"multigraph\": false, \"graph\": {},\n \"nodes\": [");
    std::unordered_map<const ZNode*, std::size_t> ids;
    ids.reserve(graph.Nodes.size());
    std::string item;
    for (const ZNode* v : graph.Nodes) {
        const std::size_t id = ids.size();
        ids.emplace(v, id);
        json node = {{"id", id}, {"label", std::string(v->NameBytes())}, {"x", v->X}, {"y", v->Y}};
        if (v == graph.StartNode)
            node["role"] = "start";
        else if (v == graph.EndNode)
            node["role"] = "finish";
        item = id == 0 ? "\n  " : ",\n  ";
        item += node.dump(-1, ' ', false, json::error_handler_t::replace);
        writer.Write(item);
    }
    writer.Write("],\n \"links\": [");
    bool first = true;
    for (const ZNodeConnector* e : graph.Connectors) {
        item = first ? "\n  " : ",\n  ";
        item += "{\"source\": " + std::to_string(ids[e->First]) + ", \"target\": " + std::to_string(ids[e->Second]) + "}";
        writer.Write(item);
        first = false;
    }
    writer.Write("]}\n");
    writer.Flush();
}
