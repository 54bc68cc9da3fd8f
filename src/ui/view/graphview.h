// The graph view: the widget that shows the document's graph on its grid of
// cells. It keeps the origin and the zoom, the scroll bars over its right and
// bottom edges, the cursor cell (the dotted square) and the name editor, and
// paints through the render module into a backing image: a full repaint
// redraws the whole picture, the tools draw their feedback into the image at
// once and flush just that rectangle.
//
// The view owns the tools and hands the active one its mouse input; the
// edit tool (the seed's mouse rules) is active unless another tool is under
// way, and a tool that ends or is cancelled hands back to it.
//
// The keyboard edits at the cursor cell (viewkeys.cpp): Ctrl+arrows move it
// and scroll it into view, Insert adds a vertex there, F2 names its vertex,
// Enter connects, Alt+arrows move its vertex. The view's accessible name and
// description tell a screen reader what the cursor cell holds, the graph's
// size and the search's result (viewaccess.cpp).
//
// On a high-density screen the image has ratio() pixels to a widget pixel a
// side (the screen's device pixel ratio rounded to a whole number, where the
// zoom can draw at it): image coordinates are widget coordinates times ratio().
#pragma once

#include "cellgrid.h"
#include "graph.h"
#include "zoom.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class ConnectTool;
class EditTool;
class GraphDocument;
class GraphPainter;
class NameEditor;
class SelectTool;
class QScrollBar;
class SearchSteps;
class Tool;

class GraphView : public QWidget {
    Q_OBJECT
public:
    GraphView(GraphDocument& document, SearchSteps& steps, QWidget* parent = nullptr);
    ~GraphView() override;

    // --- what is shown ---
    // The grid of the view in widget pixels, and in the image's pixels.
    CellGrid grid() const { return m_zoom.Grid(m_originX, m_originY); }
    CellGrid paintGrid() const;
    Zoom zoom() const { return m_zoom; }
    // Shows the view at the zoom and origin of the grid.
    void setGrid(const CellGrid& grid);
    void zoomIn();
    void zoomOut();
    void showActualSize();
    // Fits every vertex into the view.
    void showAll();
    // The part of the widget that the scroll bars leave free.
    int viewWidth() const;
    int viewHeight() const;

    // --- the cursor cell and hit testing ---
    Cell cursorCell() const { return m_cursor; }
    void setCursorCell(Cell cell);
    // Scrolls the view by whole line steps until the cursor cell shows.
    void scrollToCursorCell();
    // The cell a click or the status bar takes for the pixel: when cells
    // share it, the first of them (row by row) that holds a vertex, else the
    // top-left one.
    Cell pickCell(std::int64_t x, std::int64_t y) const;

    // --- for the tools ---
    GraphDocument& document() const { return m_document; }
    QImage& image() { return m_image; }
    int ratio() const { return m_ratio; }
    // Shows what was drawn into the image inside rect (in image pixels).
    void flush(const QRect& rect);
    // Redraws the whole picture now (the active tool's feedback with it).
    void repaintAll();
    void setPointer(Qt::CursorShape shape);
    // Starts an edge from the vertex: the rubber band follows the pointer.
    // With dragging, the connection ends where the button is released.
    void startConnecting(ZNode* from, bool dragging);
    // Starts a rubber band at the point; adding joins what it selects to
    // the selection.
    void startSelecting(QPoint at, bool adding);
    // Hands the input back to the edit tool.
    void endTool();
    // Abandons what the active tool has under way.
    void cancelTool();
    // Abandons the active tool, moves the cursor cell to the cell under the
    // point and opens the popup menu for it.
    void openPopup(QPoint at);
    // Delete: the selected vertices, else the selected edge, else the
    // cursor cell's vertex.
    void deletePressed();
    // Opens the name editor on the vertex's cell.
    void editName(ZNode* vertex);
    // The status bar's text for the pointer's cell and the zoom, as last sent.
    QString pointerStatus() const { return m_pointerStatus; }
    // What a screen reader reads as the view's name and description.
    QString accessibleNameText() const;
    QString accessibleDescriptionText() const;
    // The frame drawn inside the view's edges while it has the focus.
    static constexpr int FocusFrameWidth = 2;

signals:
    // The pointer's cell (while it is over the view) and the zoom, as the
    // status bar shows them: "(3, 4)  100 %".
    void pointerStatusChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Escape: ends what a tool has under way, else clears the selection.
    // Insert, F2, Enter and Alt+arrows: the edits at the cursor cell.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // viewscroll.cpp
    enum class Scroll { LineUp, LineDown, PageUp, PageDown, Position, Track, Top, Bottom };
    void createScrollBars();
    void scrollBy(bool horizontal, Scroll code, int position);
    void wheelScroll(const QWheelEvent& event);
    void placeScrollBars();
    void setActualSizeRanges();
    void updateScrollBars();
    // viewzoom.cpp
    void zoomTo(Zoom zoom, PixelPoint about);
    void wheelZoom(const QWheelEvent& event);
    void showPointerCell(int x, int y);
    // viewkeys.cpp
    void createKeys();
    // Ctrl+arrow: the cursor cell moves by one cell and shows.
    void moveCursorCell(int dCol, int dRow);
    // True when the key was one of the edits at the cursor cell.
    bool editKey(const QKeyEvent& event);
    // Insert: a vertex on the cursor cell, where "Tambah verteks" would add one.
    void insertVertex();
    // F2: the name editor on the cursor cell's vertex.
    void renameVertex();
    // Enter: starts an edge at the cursor cell's vertex, or ends the one
    // under way there.
    void connectAtCursor();
    // Alt+arrow: the cursor cell's vertex moves by one cell, and the cursor
    // cell with it; refused onto a cell that holds a vertex.
    void moveVertex(int dCol, int dRow);
    // viewaccess.cpp
    static void installAccessibility();
    // Tells a listening screen reader that the name or description changed.
    void updateAccessibleText();
    QString cursorCellText() const;
    // graphview.cpp
    void followDocument();
    void dropReferences();
    void paintPicture();
    void drawCursorCell();
    // Keeps the name editor on its vertex's cell as the view moves.
    void placeNameEditor();
    // Marks the selected vertices on the picture.
    void drawSelection();
    QFont paintFont() const;
    int wantedRatio() const;
    QSize pictureSize(int ratio) const { return size().expandedTo(QSize(1, 1)) * ratio; }
    void setTool(Tool* tool);
    template <class Handler>
    void handle(Handler&& handler);

    GraphDocument& m_document;
    SearchSteps& m_steps;
    std::unique_ptr<GraphPainter> m_painter;
    QImage m_image;
    int m_ratio = 1;

    std::int32_t m_originX = 0;
    std::int32_t m_originY = 0;
    Zoom m_zoom = ActualSize;
    Cell m_cursor{0, 0};
    // The origin at the actual size, while the view has only been zoomed since.
    std::optional<QPoint> m_actualOrigin;
    // True while the view is as "Tampilkan semua" left it: a view that
    // changes its size fits the graph again.
    bool m_fitted = false;

    QScrollBar* m_hbar = nullptr;
    QScrollBar* m_vbar = nullptr;
    static constexpr int ActualSizePageStep = 20;
    // True while the bars follow the view (at zooms other than the actual
    // size); their positions at the actual size, given back there.
    bool m_barsFollowView = false;
    QPoint m_actualBarPositions;
    QPoint m_wheelRest;  // wheel turns not yet a whole notch
    QString m_pointerStatus;
    QString m_toldDescription;  // as a screen reader last heard it

    NameEditor* m_nameEditor = nullptr;
    std::unique_ptr<EditTool> m_editTool;
    std::unique_ptr<ConnectTool> m_connectTool;
    std::unique_ptr<SelectTool> m_selectTool;
    Tool* m_tool = nullptr;  // the active one of the tools above
};
