#include "node.h"

#include "check.h"

#include <algorithm>
#include <cstring>

ZNode::ZNode(std::int32_t column, std::int32_t row) : X(column), Y(row) {}

ZNode::~ZNode() = default;

void ZNode::SetName(const char* text)
{
    if (text == Name.get())
        return;
    if (!text || *text == '\0') {
        Name.reset();
        return;
    }
    const std::size_t length = std::strlen(text);
    std::unique_ptr<char[]> copy(new char[length + 1]);
    std::memcpy(copy.get(), text, length + 1);
    Name = std::move(copy);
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
    // Most vertices have at most three edges: room for three from the start
    // spares the smaller blocks that doubling from one would make and free.
    if (Links.size() == Links.capacity())
        Links.reserve(Links.empty() ? 3 : 2 * Links.size());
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
