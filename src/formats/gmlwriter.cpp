// The GML writer (gml.h): what NetworkX's read_gml reads with its defaults.
#include "gml.h"
#include "utf8.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The shortest UTF-8 of a character, as the reader makes it of "&#NN;".
std::string Utf8Of(unsigned long code)
{
    std::string out;
    AppendUtf8(out, static_cast<char32_t>(code));
    return out;
}

// The text as a GML string: printable ASCII but '"' and '&' as it is, every
// other character (decoded from UTF-8) as "&#NN;", and a byte that is not
// UTF-8 as it is.
std::string Escaped(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '&') {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        unsigned long code = c;
        std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (length > 1 && i + length <= text.size()) {
            code = c & (0x3F >> (length - 1));
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80) {
                    code = c;
                    length = 1;
                    break;
                }
                code = (code << 6) | (next & 0x3F);
            }
        } else {
            length = 1;
        }
        // "&#NN;" reads back as the character NN in its shortest UTF-8. A byte
        // that is not such UTF-8 (a Latin-1 byte, an overlong or surrogate
        // sequence's first byte, NUL) goes as it is: the reader keeps it.
        const bool readsBack = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) &&
                               !(length == 1 && c >= 0x80) && Utf8Of(code) == text.substr(i, length);
        if (!readsBack) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        out += "&#" + std::to_string(code) + ";";
        i += length;
    }
    return out + "\"";
}

}  // namespace

void WriteGml(const ZGraph& graph, TStream& out)
{
    std::unordered_map<const ZNode*, std::size_t> id;
    std::unordered_set<std::string_view> labels;
    id.reserve(graph.Nodes.size());
    labels.reserve(graph.Nodes.size());
    for (const ZNode* v : graph.Nodes)
        if (!v->NameBytes().empty())
            labels.insert(v->NameBytes());
    std::unordered_set<std::string_view> written;
    std::vector<std::string> keys;  // labels made up for vertices that cannot have their name
    keys.reserve(graph.Nodes.size());
    LineWriter writer(out);
    writer.Write("Creator \"Lintara\"\ngraph [\n  directed 0\n");
    std::string record;
    for (const ZNode* v : graph.Nodes) {
        const std::size_t n = id.size();
        id.emplace(v, n);
        const std::string_view name = v->NameBytes();
        record = "  node [\n    id " + std::to_string(n) + "\n    label ";
        if (!name.empty() && written.insert(name).second) {
            record += Escaped(name);
        } else {
            std::string key = "n" + std::to_string(n);
            while (labels.count(key) || written.count(key))
                key += '_';
            keys.push_back(key);
            written.insert(keys.back());
            record += Escaped(key) + "\n    lintara_name " + Escaped(name);
        }
        record += "\n    graphics [\n      x " + std::to_string(v->X) + "\n      y " + std::to_string(v->Y) +
                  "\n    ]\n  ]\n";
        writer.Write(record);
    }
    for (const ZNodeConnector* e : graph.Connectors)
        writer.Write("  edge [\n    source " + std::to_string(id[e->First]) + "\n    target " +
                     std::to_string(id[e->Second]) + "\n  ]\n");
    writer.Write("]\n");
    writer.Flush();
}
