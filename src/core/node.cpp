#include "node.h"

#include "check.h"

#include <algorithm>
#include <cstring>
#include <limits>

ZNode::ZNode(std::int32_t column, std::int32_t row) : X(column), Y(row) {}

ZNode::~ZNode() = default;

void ZNode::SetName(const char* text)
{
    if (!Name || text != GetName())
        SetName(text ? std::string_view(text) : std::string_view());
}

void ZNode::SetName(std::string_view bytes)
{
    if (bytes.empty()) {
        Name.reset();
        return;
    }
    LINTARA_ASSERT(bytes.size() <= std::numeric_limits<std::uint32_t>::max());
    const auto length = static_cast<std::uint32_t>(bytes.size());
    std::unique_ptr<char[]> copy(new char[sizeof length + bytes.size() + 1]);
    std::memcpy(copy.get(), &length, sizeof length);
    std::memcpy(copy.get() + sizeof length, bytes.data(), bytes.size());
    copy[sizeof length + bytes.size()] = '\0';
    Name = std::move(copy);
}

std::string_view ZNode::NameBytes() const
{
    if (!Name)
        return {};
    std::uint32_t length;
    std::memcpy(&length, Name.get(), sizeof length);
    return {Name.get() + sizeof length, length};
}

void ZNode::AddConnector(ZNodeConnector* cn)
{
    LINTARA_ASSERT(cn);
    ReserveLink();
    Links.push_back(cn);
    LINTARA_ASSERT(cn->IsConnected(this));
}

void ZNode::ReserveLink()
{
    // The first three fit in the vertex; beyond them the room doubles.
    if (Links.size() == Links.capacity())
        Links.reserve(2 * Links.size());
}

void ZNode::RemoveConnector(ZNodeConnector* cn)
{
    LINTARA_ASSERT(cn);
    cn->Detach(this);
    Links.erase(std::remove(Links.begin(), Links.end(), cn), Links.end());
}

ZNodeConnector* ZNode::ConnectorTo(const ZNode* other) const
{
    if (!other)
        return nullptr;
    for (ZNodeConnector* cn : Links)
        if (cn->OtherEnd(other))
            return cn;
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
