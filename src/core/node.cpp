#include "node.h"

#include "check.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include <absl/container/flat_hash_map.h>

namespace {

// The names of all vertices, by vertex: most vertices of a big graph have
// none, and an unnamed vertex then costs nothing here. A name is stored as
// its length (4 bytes, as in memory), its bytes and a NUL. The table is
// never destroyed, so that vertices may outlive every other static object.
using NameTable = absl::flat_hash_map<const ZNode*, std::unique_ptr<char[]>>;

NameTable& Names()
{
    static NameTable* const table = new NameTable;
    return *table;
}

// The stored form of a named vertex's name.
const char* StoredName(const ZNode* v)
{
    return Names().find(v)->second.get();
}

}  // namespace

ZNode::ZNode(std::int32_t column, std::int32_t row) : X(column), Y(row), Seq(0), Named(0) {}

ZNode::~ZNode()
{
    if (Named)
        Names().erase(this);
}

const char* ZNode::GetName() const
{
    return Named ? StoredName(this) + sizeof(std::uint32_t) : nullptr;
}

void ZNode::SetName(const char* text)
{
    if (!Named || text != GetName())
        SetName(text ? std::string_view(text) : std::string_view());
}

void ZNode::SetName(std::string_view bytes)
{
    if (bytes.empty()) {
        if (Named)
            Names().erase(this);
        Named = 0;
        return;
    }
    LINTARA_ASSERT(bytes.size() <= std::numeric_limits<std::uint32_t>::max());
    const auto length = static_cast<std::uint32_t>(bytes.size());
    std::unique_ptr<char[]> copy(new char[sizeof length + bytes.size() + 1]);
    std::memcpy(copy.get(), &length, sizeof length);
    std::memcpy(copy.get() + sizeof length, bytes.data(), bytes.size());
    copy[sizeof length + bytes.size()] = '\0';
    Names()[this] = std::move(copy);
    Named = 1;
}

std::string_view ZNode::NameBytes() const
{
    if (!Named)
        return {};
    const char* stored = StoredName(this);
    std::uint32_t length;
    std::memcpy(&length, stored, sizeof length);
    return {stored + sizeof length, length};
}

void ZNode::AddConnector(ZNodeConnector* cn)
{
    LINTARA_ASSERT(cn);
    LINTARA_ASSERT(cn->IsConnected(this));
    ReserveLink();
    Links.push_back(cn, cn->OtherEnd(this));
}


void ZNode::RemoveConnector(ZNodeConnector* cn)
{
    LINTARA_ASSERT(cn);
    cn->Detach(this);
    for (std::size_t i = Links.size(); i-- > 0;)
        if (Links[i] == cn)
            Links.erase(Links.begin() + static_cast<std::ptrdiff_t>(i));
}

ZNodeConnector* ZNode::ConnectorTo(const ZNode* other) const
{
    if (!other)
        return nullptr;
    // Every edge of the list has this vertex as an end.
    if (other == this)
        return Links.empty() ? nullptr : Links.front();
    // The neighbours are in the list: no edge needs to be read.
    for (std::size_t i = 0; i < Links.size(); ++i)
        if (Links.Neighbour(i) == other)
            return Links[i];
    return nullptr;
}

ZNodeConnector::ZNodeConnector(ZNode* first, ZNode* second) : First(first), Second(second) {}

ZNodeConnector::~ZNodeConnector() = default;

void ZNodeConnector::Detach(const ZNode* whoToRemove)
{
    LINTARA_ASSERT(whoToRemove);
    if (whoToRemove == First)
        First = nullptr;
    else if (whoToRemove == Second)
        Second = nullptr;
    else
        LINTARA_ASSERT(0);
}
