// The edit box that names a vertex, shown over its cell: Enter keeps the
// name, Escape cancels, and an empty name means no name. A name that was not
// edited keeps its bytes, UTF-8 or not.
#pragma once

#include <QLineEdit>

class GraphDocument;
class GraphView;
class ZNode;

class NameEditor : public QLineEdit {
    Q_OBJECT
public:
    NameEditor(GraphDocument& document, GraphView* view);

    // Shows the box at the point with the vertex's name, all selected.
    void edit(ZNode* vertex, QPoint at);
    // Hides the box; with keepName the typed name goes to the document.
    void finish(bool keepName);
    // Hides the box without a word to the document: its vertex may be gone.
    void abandon();
    ZNode* vertex() const { return m_vertex; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    GraphDocument& m_document;
    ZNode* m_vertex = nullptr;
};
