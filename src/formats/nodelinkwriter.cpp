// The node-link JSON writer: see nodelink.h.
#include "nodelink.h"

#include "vertexordinals.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Appends the name as a JSON string, as nlohmann's dump writes it (bytes
// that are not UTF-8 replaced by U+FFFD): printable ASCII without quote and
// backslash as it is, any other name through dump itself.
void AppendJsonString(std::string& out, std::string_view name)
{
    bool plain = true;
    for (std::size_t i = 0; i < name.size() && plain; ++i)
        plain = name[i] >= 0x20 && name[i] <= 0x7E && name[i] != '"' && name[i] != '\\';
    if (!plain) {
        out += json(std::string(name)).dump(-1, ' ', false, json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += name;
    out += '"';
}

}  // namespace

// Each vertex as dump writes an object: members in the order of their names
// ("id", "label", "role", "x", "y"), no spaces.
void WriteNodeLink(const ZGraph& graph, TStream& out)
{
    LineWriter writer(out);
    writer.Write("{\"directed\": false, \"multigraph\": false, \"graph\": {},\n \"nodes\": [");
    const VertexOrdinals ordinals(graph);
    std::string item;
    std::uint32_t id = 0;
    for (const ZNode* v : graph.Nodes) {
        item = id == 0 ? "\n  {\"id\":" : ",\n  {\"id\":";
        AppendDecimal(item, id++);
        item += ",\"label\":";
        AppendJsonString(item, v->NameBytes());
        if (v == graph.StartNode)
            item += ",\"role\":\"start\"";
        else if (v == graph.EndNode)
            item += ",\"role\":\"finish\"";
        item += ",\"x\":";
        AppendDecimal(item, v->X);
        item += ",\"y\":";
        AppendDecimal(item, v->Y);
        item += '}';
        writer.Write(item);
    }
    writer.Write("],\n \"edges\": [");
    bool first = true;
    for (const ZNodeConnector* e : graph.Connectors) {
        item = first ? "\n  {\"source\": " : ",\n  {\"source\": ";
        AppendDecimal(item, ordinals(e->First));
        item += ", \"target\": ";
        AppendDecimal(item, ordinals(e->Second));
        item += '}';
        writer.Write(item);
        first = false;
    }
    writer.Write("]}\n");
    writer.Flush();
}
