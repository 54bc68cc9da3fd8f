// The members of a vertex or an edge that the node-link reader keeps
// (nodelinkparts.h), read from the parser's events or from a document held
// whole, and written back as nlohmann's dump writes them.
#include "nodelinkparts.h"

#include <charconv>

using nlohmann::json;

// Type picks the field to convert. A 64-bit integer beyond 2^53 may round to the nearest double,
// and a value that is not a number gives 0, so a caller that must tell that from a real 0 asks
// IsNumber first.
double NodeLinkValue::Number() const
{
    switch (Type) {
    case Kind::Integer:
        return static_cast<double>(Int);
    case Kind::Unsigned:
        return static_cast<double>(UInt);
    case Kind::Float:
        return Float;
    default:
        return 0;
    }
}

// Only for the three number kinds: any other Type would fall to the last branch and append
// whatever Float holds.
void NodeLinkValue::AppendNumber(std::string& out) const
{
    // The longest 64-bit values, such as -9223372036854775808, take 20 characters, so to_chars has
    // room and its error code needs no check.
    char digits[24];
    std::to_chars_result end{};
    if (Type == Kind::Integer)
        end = std::to_chars(digits, digits + sizeof digits, Int);
    else if (Type == Kind::Unsigned)
        end = std::to_chars(digits, digits + sizeof digits, UInt);
    else {
        // dump keeps a whole Float recognisable as one: 1.0 gives "1.0", where to_chars would give
        // "1".
        out += json(Float).dump();
        return;
    }
    out.append(digits, end.ptr);
}

std::string NodeLinkValue::Dump() const
{
    switch (Type) {
    case Kind::Null:
    case Kind::Absent:
        return "null";
    case Kind::Boolean:
        return Bool ? "true" : "false";
    case Kind::Integer:
    case Kind::Unsigned:
    case Kind::Float: {
        std::string out;
        AppendNumber(out);
        return out;
    }
    case Kind::String:
        return json(Text).dump();
    // A list is written as an object too, since its contents were not kept.
    case Kind::Other:
        return "{}";
    }
    return "null";
}

// Sets only the field that Type names. The parser stores 5 as unsigned and -5 as integer, and the
// two kinds stay apart here as in the stream's events.
NodeLinkValue NodeLinkValue::From(const json& value)
{
    NodeLinkValue out;
    switch (value.type()) {
    case json::value_t::null:
    case json::value_t::binary:
    case json::value_t::discarded:
        out.Type = Kind::Null;
        break;
    case json::value_t::boolean:
        out.Type = Kind::Boolean;
        out.Bool = value.get<bool>();
        break;
    case json::value_t::number_integer:
        out.Type = Kind::Integer;
        out.Int = value.get<std::int64_t>();
        break;
    case json::value_t::number_unsigned:
        out.Type = Kind::Unsigned;
        out.UInt = value.get<std::uint64_t>();
        break;
    case json::value_t::number_float:
        out.Type = Kind::Float;
        out.Float = value.get<double>();
        break;
    case json::value_t::string:
        out.Type = Kind::String;
        out.Text = value.get_ref<const std::string&>();
        break;
    case json::value_t::object:
    case json::value_t::array:
        out.Type = Kind::Other;
        break;
    }
    return out;
}

// The pointer leads into this element and stays good across Reset, which changes the types in
// place.
NodeLinkValue* NodeLinkElement::Member(std::string_view name)
{
    switch (name.size()) {
    case 1:
        return name[0] == 'x' ? &X : name[0] == 'y' ? &Y : nullptr;
    case 2:
        return name == "id" ? &Id : nullptr;
    case 4:
        return name == "name" ? &Name : name == "role" ? &Role : nullptr;
    case 5:
        return name == "label" ? &Label : nullptr;
    case 6:
        return name == "source" ? &Source : name == "target" ? &Target : name == "weight" ? &Weight : nullptr;
    default:
        return nullptr;
    }
}

// Old numbers and texts stay behind in their fields, so Type must be looked at before any of them.
void NodeLinkElement::Reset(bool object)
{
    Object = object;
    for (NodeLinkValue* value : {&Id, &Label, &Name, &X, &Y, &Role, &Source, &Target, &Weight})
        value->Type = NodeLinkValue::Kind::Absent;
}

NodeLinkElement NodeLinkElement::From(const json& element)
{
    NodeLinkElement out;
    out.Object = element.is_object();
    if (!out.Object)
        return out;
    for (const auto& [name, value] : element.items())
        if (NodeLinkValue* member = out.Member(name))
            *member = NodeLinkValue::From(value);
    return out;
}
