/*
 * Edits a vertex's name in a small field laid over the view. edit() opens it; finish() closes it,
 * with or without keeping the text, and abandon() closes it when the vertex may be gone. m_vertex
 * is the vertex being named and is null otherwise. The parent must be a GraphView, as finish()
 * casts to it.
 */
#include "nameeditor.h"

#include "graphdocument.h"
#include "graphview.h"

#include <QKeyEvent>

NameEditor::NameEditor(GraphDocument& document, GraphView* view) : QLineEdit(view), m_document(document)
{
    setObjectName("nameEditor");
    setGeometry(8, 8, 121, 19);
    setFrame(false);
    setStyleSheet("QLineEdit { border: 1px solid palette(shadow); background: white; }");
    hide();
}

void NameEditor::edit(ZNode* vertex, QPoint at)
{
    move(at);
    m_vertex = vertex;
    const std::string_view name = vertex->NameBytes();
    setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // From here isModified() means that the user typed something, and finish() writes only then.
    setModified(false);
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
    selectAll();
}

void NameEditor::finish(bool keepName)
{
    // m_vertex is cleared first, so whatever the focus change or SetName() sets off finds no name
    // under way.
    ZNode* target = m_vertex;
    m_vertex = nullptr;
    // The keys go back to the view, not on to the next widget.
    if (isVisible())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    hide();
    if (keepName && target && isModified())
        m_document.SetName(target, text().toStdString());
    static_cast<GraphView*>(parentWidget())->repaintAll();
}

void NameEditor::abandon()
{
    if (!m_vertex)
        return;
    m_vertex = nullptr;
    if (isVisible())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    hide();
}

void NameEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter stops here even without a vertex; passed on, it could reach the view, where it
        // starts an edge.
        if (m_vertex)
            finish(true);
        return;
    case Qt::Key_Escape:
        finish(false);
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

bool NameEditor::event(QEvent* event)
{
    // Escape belongs to the name editor, not to a menu item's shortcut.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Accepting the override makes Qt deliver Escape as an ordinary key press, which
        // keyPressEvent() turns into finish(false).
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}
