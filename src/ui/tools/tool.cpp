/*
 * Reaches the document through the view, which the header only declares.
 */
#include "tool.h"

#include "graphview.h"

Tool::Tool(GraphView& view) : m_view(view) {}

GraphDocument& Tool::document() const
{
    return m_view.document();
}
