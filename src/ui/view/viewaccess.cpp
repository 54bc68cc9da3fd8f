// What a screen reader reads of the graph view: its accessible name tells
// the cursor cell and what is in it ("Graf, sel (3, 4): verteks A, 2 rusuk,
// START"), its description the graph's size and the result of the last
// search. Both follow the cursor cell and the document. The texts are made
// when a reader asks for them (an empty cell looks through every edge); the
// view only tells that they changed.
#include "graphview.h"

#include "graphdocument.h"
#include "searchsteps.h"

#include <QAccessibleWidget>

#include <cstddef>

namespace {

class GraphViewAccessible : public QAccessibleWidget {
public:
    explicit GraphViewAccessible(GraphView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

    QString text(QAccessible::Text which) const override
    {
        const auto* view = static_cast<const GraphView*>(widget());
        if (which == QAccessible::Name)
            return view->accessibleNameText();
        if (which == QAccessible::Description)
            return view->accessibleDescriptionText();
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* GraphViewAccessibleFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("GraphView") && object && object->isWidgetType())
        return new GraphViewAccessible(static_cast<GraphView*>(object));
    return nullptr;
}

// A vertex's name as a reader says it: at most 100 characters.
QString SpokenName(const ZNode& v)
{
    const std::string_view bytes = v.NameBytes();
    constexpr std::size_t Most = 100;
    QString name = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(std::min(bytes.size(), Most * 4)));
    if (name.size() > static_cast<qsizetype>(Most))
        name = name.left(Most) + QStringLiteral("...");
    return name;
}

}  // namespace

QString GraphView::cursorCellText() const
{
    auto vertexName = [](const ZNode& v) {
        return v.NameBytes().empty() ? tr("tanpa nama (%1, %2)").arg(v.X).arg(v.Y) : SpokenName(v);
    };
    if (const ZNode* v = m_document.NodeAt(m_cursor.Col, m_cursor.Row)) {
        QStringList parts;
        parts << (v->NameBytes().empty() ? tr("verteks tanpa nama") : tr("verteks %1").arg(SpokenName(*v)));
        parts << tr("%1 rusuk").arg(v->Links.size());
        if (v == m_document.StartNode())
            parts << QStringLiteral("START");
        if (v == m_document.EndNode())
            parts << QStringLiteral("FINISH");
        if (v->Tag > 0)
            parts << tr("tingkat %1").arg(v->Tag);
        if (m_document.IsSelected(v))
            parts << tr("dipilih");
        return parts.join(QStringLiteral(", "));
    }
    if (const ZNodeConnector* e = m_document.ConnectorAt(m_cursor.Col, m_cursor.Row))
        return tr("dilalui rusuk %1 - %2").arg(vertexName(*e->First), vertexName(*e->Second));
    return tr("kosong");
}

void GraphView::installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(GraphViewAccessibleFactory);
        return true;
    }();
    (void)installed;
}

QString GraphView::accessibleNameText() const
{
    return tr("Graf, sel (%1, %2): %3").arg(m_cursor.Col).arg(m_cursor.Row).arg(cursorCellText());
}

QString GraphView::accessibleDescriptionText() const
{
    const ZGraph& graph = m_document.Graph();
    QString description = tr("%1 verteks, %2 rusuk.").arg(graph.Nodes.size()).arg(graph.Connectors.size());
    const ZNode* start = m_document.StartNode();
    if (m_steps.Active() && m_steps.HasSteps())
        description += ' ' + tr("Pencarian langkah demi langkah, langkah %1.").arg(m_steps.Step());
    else if (!m_document.Path().empty())
        description += ' ' + tr("Jalur terpendek: %1 rusuk.").arg(m_document.Path().size() - 1);
    else if (start && start->Tag > 0 && m_document.EndNode() && m_document.EndNode()->Tag == 0)
        description += ' ' + tr("Tidak ada jalur dari START ke FINISH.");
    return description;
}

void GraphView::updateAccessibleText()
{
    // Cheap: the texts are made only when a reader asks.
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    const QString description = accessibleDescriptionText();
    if (description == m_toldDescription)
        return;
    m_toldDescription = description;
    QAccessibleEvent told(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&told);
}
