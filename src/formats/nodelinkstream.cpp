// Node-link JSON read as a stream of parser events (nodelinkparts.h): of
// each element of "nodes", "edges" and "links" only the members that the
// reader looks at are kept (a list or an object among them as an empty
// object), and the element is handed on as it ends; everything else is
// passed over. The memory is the graph's, not the document's.
#include "nodelink.h"
#include "nodelinkparts.h"

#include <exception>
#include <optional>
#include <string_view>

using nlohmann::json;

namespace {

class Events : public nlohmann::json_sax<json> {
public:
    explicit Events(NodeLinkAdder& adder) : Adder(adder) {}

    using Kind = NodeLinkValue::Kind;

    bool null() override
    {
        return Scalar([](NodeLinkValue& v) { v.Type = Kind::Null; });
    }
    bool boolean(bool value) override
    {
        return Scalar([value](NodeLinkValue& v) {
            v.Type = Kind::Boolean;
            v.Bool = value;
        });
    }
    bool number_integer(number_integer_t value) override
    {
        return Scalar([value](NodeLinkValue& v) {
            v.Type = Kind::Integer;
            v.Int = value;
        });
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        return Scalar([value](NodeLinkValue& v) {
            v.Type = Kind::Unsigned;
            v.UInt = value;
        });
    }
    bool number_float(number_float_t value, const string_t&) override
    {
        return Scalar([value](NodeLinkValue& v) {
            v.Type = Kind::Float;
            v.Float = value;
        });
    }
    bool string(string_t& value) override
    {
        // The parser empties its text before the next one: the two trade
        // their memory instead of copying.
        return Scalar([&value](NodeLinkValue& v) {
            v.Type = Kind::String;
            v.Text.swap(value);
        });
    }
    bool binary(binary_t&) override
    {
        return Scalar([](NodeLinkValue& v) { v.Type = Kind::Null; });
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        if (SkipDepth > 0)
            return true;
        if (Depth == 1)
            return TopKey(name);
        if (Depth == 3 && InList != List::None)
            Slot = Element.Member(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override
    {
        Syntax = NodeLinkSyntaxError{position, ex.what(), dynamic_cast<const json::parse_error*>(&ex) != nullptr};
        return false;
    }

    // After the parse: the document's shape and the first error of each list.
    void Finish(ImportedGraph& graph) const
    {
        if (!TopObject || !NodesSeen || !NodesList)
            Adder.Fail("the JSON has no \"nodes\" list");
        if (EdgesSeen ? !EdgesList : LinksSeen && !LinksList)
            Adder.Fail(std::string("\"") + (EdgesSeen ? "edges" : "links") + "\" is not a list");
        graph.Directed = Directed;
        if (NodeError)
            std::rethrow_exception(NodeError);
        if (EdgeError)
            std::rethrow_exception(EdgeError);
    }

    bool Fallback = false;  // the whole document must be read instead
    std::optional<NodeLinkSyntaxError> Syntax;

private:
    enum class List { None, Nodes, Edges, Links };
    enum class Member { Other, Nodes, Edges, Links, Directed };

    // A member of the document: which one it is, and whether the stream
    // can follow it.
    bool TopKey(const std::string& name)
    {
        Current = Member::Other;
        if (name == "nodes") {
            Fallback = NodesSeen;
            NodesSeen = true;
            Current = Member::Nodes;
        } else if (name == "edges") {
            Fallback = EdgesSeen;
            EdgesSeen = true;
            Current = Member::Edges;
            if (LinksSeen) {  // "edges" wins over the "links" read before
                Adder.Graph().Edges.clear();
                Adder.Graph().EdgeLabels = Adder.Graph().EdgeWeights = 0;
                EdgeError = nullptr;
            }
        } else if (name == "links" && !EdgesSeen) {
            Fallback = LinksSeen;
            LinksSeen = true;
            Current = Member::Links;
        } else if (name == "directed") {
            Current = Member::Directed;
        }
        return !Fallback;
    }

    // A scalar: a member of the document (what matters of it
    // kept in Top), an element of a list (not an object, so its value does
    // not matter), or a member of an element, kept when it is read.
    template <class Set>
    bool Scalar(const Set& set)
    {
        if (SkipDepth > 0)
            return true;
        if (Depth == 1) {
            set(Top);
            TopValue(false, &Top);
        } else if (Depth == 2 && InList != List::None) {
            Element.Reset(false);
            EndElement();
        } else if (Depth == 3 && InList != List::None && Slot) {
            set(*Slot);
        }
        return !Fallback;
    }

    bool Open(bool object)
    {
        if (++Depth > static_cast<int>(MaxJsonDepth))
            return false;  // the caller tells where
        if (SkipDepth > 0)
            return true;
        if (Depth == 1) {
            TopObject = object;
            if (!object)
                SkipDepth = Depth;
        } else if (Depth == 2) {
            TopValue(!object, nullptr);
            if (InList == List::None)
                SkipDepth = Depth;
        } else if (Depth == 3) {
            Element.Reset(object);
            Slot = nullptr;
            if (!object)
                SkipDepth = Depth;  // handed on as it ends
        } else {
            if (Slot)
                Slot->Type = Kind::Other;
            SkipDepth = Depth;
        }
        return !Fallback;
    }

    bool Close()
    {
        if (SkipDepth == 0 || Depth == SkipDepth) {
            SkipDepth = 0;
            if (Depth == 3 && InList != List::None)
                EndElement();
            else if (Depth == 2 && InList != List::None) {
                NodesDone = NodesDone || InList == List::Nodes;
                InList = List::None;
            }
        }
        --Depth;
        return !Fallback;
    }

    // The value of the document's current member: a list, or a scalar
    // (value) or an object (neither).
    void TopValue(bool list, const NodeLinkValue* value)
    {
        switch (Current) {
        case Member::Nodes:
            NodesList = list;
            InList = list ? List::Nodes : List::None;
            break;
        case Member::Edges:
        case Member::Links:
            (Current == Member::Edges ? EdgesList : LinksList) = list;
            if (!list)
                break;
            // The vertices must all be known; where they are not a list,
            // the edges do not matter and are passed over.
            if (NodesSeen && !NodesList)
                break;
            if (!NodesDone)
                Fallback = true;
            else
                InList = Current == Member::Edges ? List::Edges : List::Links;
            break;
        case Member::Directed:
            Directed = value && value->Type == Kind::Boolean && value->Bool;
            break;
        case Member::Other:
            break;
        }
        Index = 0;
    }

    void EndElement()
    {
        const std::size_t i = Index++;
        try {
            if (InList == List::Nodes && !NodeError)
                Adder.Node(i, Element);
            else if ((InList == List::Edges || InList == List::Links) && !NodeError && !EdgeError)
                Adder.Edge(InList == List::Edges ? "edges" : "links", i, Element);
        } catch (const std::exception&) {
            (InList == List::Nodes ? NodeError : EdgeError) = std::current_exception();
        }
    }

    NodeLinkAdder& Adder;
    int Depth = 0;      // lists and objects open
    int SkipDepth = 0;  // of the list or object being passed over, 0 when none
    bool TopObject = false;
    Member Current = Member::Other;
    bool NodesSeen = false, NodesList = false, NodesDone = false;
    bool EdgesSeen = false, EdgesList = false;
    bool LinksSeen = false, LinksList = false;
    bool Directed = false;
    List InList = List::None;
    std::size_t Index = 0;
    NodeLinkElement Element;
    NodeLinkValue* Slot = nullptr;  // the member of Element being read, nullptr when not kept
    NodeLinkValue Top;
    std::exception_ptr NodeError, EdgeError;
};

}  // namespace

bool StreamNodeLink(std::string_view text, NodeLinkAdder& adder)
{
    // Room for the vertices and edges of a file that holds about as many
    // of each, of 32 bytes or more (a vertex with a position, an edge: the
    // 1000 x 1000 maze takes 84 MB for a million each), so that filling
    // the lists does not copy them; what is not reached is never touched,
    // and a file of shorter elements grows the lists as it goes.
    adder.Graph().Reserve(text.size() / 32, text.size() / 32);
    Events events(adder);
    if (!json::sax_parse(text.begin(), text.end(), &events)) {
        if (events.Fallback)
            return false;
        if (events.Syntax)
            throw *events.Syntax;
        return false;
    }
    events.Finish(adder.Graph());
    return true;
}
