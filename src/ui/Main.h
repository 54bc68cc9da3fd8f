// The main window "Penyunting Verteks": a shell of menus, dialogs, the popup
// menu, the name editor, the scroll bars and the client area around the graph
// document (document/graphdocument.h), which owns the graph, the file name
// and the unsaved state. The window changes the graph only through the
// document and repaints when the document says it changed. Its handlers live
// in several files:
//   Main.cpp          construction, start-up, following the document, the
//                     Sunting menu, shell commands, search
//   MainView.cpp      cells, scrolling, resizing, painting
//   MainMouse.cpp     mouse editing, popup commands, name editor
//   MainDocument.cpp  New, Open, Save, Save As, closing
//   MainExport.cpp    Import, Export (other formats, pictures), Print
//   MainSteps.cpp     the search step by step: menu "Langkah" and its panel
//   MainKeys.cpp      quicker editing: the view's keys and double clicks
//   MainZoom.cpp      zooming: the zoom items of menu "Tampilan", Ctrl+wheel,
//                     the pointer's cell and the zoom in the status bar
#pragma once

#include "cellgrid.h"
#include "dialogs.h"
#include "graphdocument.h"
#include "graphformat.h"
#include "graphpainter.h"
#include "zoom.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QScrollBar;
class SearchSteps;
class StepPanel;
class QWheelEvent;
class TCanvas;

enum TMouseMode : std::uint8_t { Idle = 0, Dragging = 1, Connecting = 2 };

// Pointer shapes of the client area.
enum class TCursor { crDefault, crCross, crDrag, crNoDrop, crNo };

// Scroll codes handed to the scroll handlers.
enum class TScrollCode { LineUp, LineDown, PageUp, PageDown, Position, Track, Top, Bottom, EndScroll };

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* owner = nullptr);
    ~TMainForm() override;

    // Runs once after construction: sets up the scroll bars and opens the
    // first of args, when there is one.
    void FormCreate(const QStringList& args);

    // "Penyunting Verteks": the title when nothing is unsaved, and the title
    // of the window's message boxes.
    static QString Caption();
    // The graph, its file name and its unsaved state.
    GraphDocument& Document() { return *Doc; }
    const GraphDocument& Document() const { return *Doc; }

    // --- editor state ---
    std::int32_t OriginX = 0;
    std::int32_t OriginY = 0;
    TMouseMode MouseMode = Idle;
    const std::int32_t CellWidth;
    const std::int32_t CellHeight;
    std::int32_t CursorCol = 0;
    std::int32_t CursorRow = 0;
    std::int32_t TrackCol = 0;
    std::int32_t TrackRow = 0;
    ZNode* DragNode = nullptr;
    ZNode* Node1 = nullptr;
    ZNode* Node2 = nullptr;
    // The vertex that NameEdit names while it is shown; none otherwise.
    ZNode* NameEditTarget = nullptr;
    TCursor Cursor = TCursor::crDefault;
    // The zoom of the view; "Ukuran asli" is the 18-pixel cell.
    Zoom ViewZoom = ActualSize;

    // --- components ---
    TCanvas* Canvas = nullptr;  // the client area
    QLabel* StatusText = nullptr;
    QLineEdit* NameEdit = nullptr;
    QScrollBar* HScrollBar = nullptr;
    QScrollBar* VScrollBar = nullptr;
    QMenu* File1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Import1 = nullptr;  // "Impor..."
    QAction* Export1 = nullptr;  // "Ekspor..."
    QAction* Print1 = nullptr;   // "Cetak..."
    QAction* Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* Search1 = nullptr;
    QMenu* View1 = nullptr;  // "Tampilan"
    QAction* ZoomIn1 = nullptr;     // "Perbesar"
    QAction* ZoomOut1 = nullptr;    // "Perkecil"
    QAction* ActualSize1 = nullptr; // "Ukuran asli"
    QAction* ShowAll1 = nullptr;    // "Tampilkan semua"
    QLabel* PointerStatus = nullptr;  // the pointer's cell and the zoom
    QAction* ShowStepPanel1 = nullptr;
    QMenu* Step1 = nullptr;  // "Langkah"
    QAction* StartSteps1 = nullptr;
    QAction* StepForward1 = nullptr;
    QAction* StepBack1 = nullptr;
    QAction* PlayPause1 = nullptr;
    QAction* FinishSteps1 = nullptr;
    QAction* AllPaths1 = nullptr;
    QAction* LevelColours1 = nullptr;
    QDockWidget* StepDock = nullptr;
    StepPanel* Steps1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* About1 = nullptr;
    QMenu* Popup = nullptr;
    QAction* PopupAddNode = nullptr;
    QAction* PopupDeleteNode = nullptr;
    QAction* PopupConnectNode = nullptr;
    QAction* PopupDisconnectNodes = nullptr;
    QAction* PpSetName = nullptr;
    QAction* PpMarkStartNode = nullptr;
    QAction* PpMarkEndNode = nullptr;
    FileDialogSettings OpenDialog1;
    FileDialogSettings SaveDialog1;
    FileDialogSettings ImportDialog1;
    FileDialogSettings ExportDialog1;

    // --- cells and scrolling ---
    CellGrid Grid() const;
    // The grid and the font in the canvas image's pixels (see TCanvas::Ratio).
    CellGrid PaintGrid() const;
    QFont PaintFont() const;
    Cell ClientToCell(std::int64_t x, std::int64_t y) const { return Grid().ClientToCell(x, y); }
    PixelPoint CellToClient(std::int32_t col, std::int32_t row) const { return Grid().CellToClient(col, row); }
    // The cell a click or the status bar takes for the pixel: when cells
    // share it, the first of them (row by row) that holds a vertex, else the
    // top-left one.
    Cell PickCell(std::int64_t x, std::int64_t y) const;
    // The cell a drag would drop the vertex on: the top-left one of the
    // pixel, but the vertex's own cell on its own pixel.
    Cell DropCell(std::int64_t x, std::int64_t y) const;
    ZNodeConnector* ConnectorAt(std::int32_t col, std::int32_t row) const;
    void HScrollBarScroll(TScrollCode code, int scrollPos);
    void VScrollBarScroll(TScrollCode code, int scrollPos);
    // The mouse wheel over the client area or a bar: a line step a notch.
    void WheelScroll(const QWheelEvent& event);
    void FormResize();
    // The client area less the scroll bars over its right and bottom.
    int ViewWidth() const;
    int ViewHeight() const;
    // At the actual size the bars keep a fixed range around the window and
    // a position of their own; at every other zoom they span the vertices'
    // box and the view, and their thumbs follow the view. Called whenever
    // the view, the zoom, the window's size or the vertices change.
    void UpdateScrollBars();

    // --- keys and double clicks (MainKeys.cpp) ---
    // A double click: on a vertex the name editor, on an empty cell a new
    // vertex; otherwise the second press of the button.
    void FormDoubleClick(Qt::MouseButton button, int x, int y);
    // Shift+drag from a vertex: the rubber band, and a connection to the
    // vertex where the button is released.
    void ShiftPress(int x, int y);
    void ShiftRelease(int x, int y);
    bool ShiftConnecting = false;
    // Delete: the selected edge, else the cursor cell's vertex.
    void DeleteKey();
    // Ctrl+arrow: the cursor cell moves by one cell.
    void MoveCursorCell(int dCol, int dRow);
    // The context-menu key: the popup for the cursor cell.
    void PopupForCursorCell();

    // --- zoom (MainZoom.cpp) ---
    void ZoomIn1Click();
    void ZoomOut1Click();
    void ActualSize1Click();
    void ShowAll1Click();
    // Shows the view at the zoom and origin of the grid.
    void SetView(const CellGrid& grid);
    // Zooms about the client pixel.
    void ZoomTo(Zoom zoom, PixelPoint about);
    // Ctrl+wheel: a step a notch about the cell under the pointer.
    void WheelZoom(const QWheelEvent& event);
    // The status bar's cell under the client pixel and the zoom.
    void ShowPointerCell(int x, int y);

    // --- painting ---
    // Redraws the whole client area from the model.
    void Invalidate();
    void FormPaint(QImage& image);
    void DrawCursorCell();
    // Moves the cursor cell's marker to the cell.
    void SetCursorCell(Cell cell);
    void DrawConnector(ZNodeConnector* cn);
    // Labels must be measured again (names, marks or levels changed).
    void LabelsChanged();

    // --- mouse editing ---
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    void FormMouseMove(int x, int y);
    void FormMouseUp(Qt::MouseButton button, int x, int y);
    void PopupAddNodeClick();
    void CmDelete();
    void PopupConnectNodeClick();
    void PopupDisconnectNodesClick();
    void PpSetNameClick();
    void PpMarkStartNodeClick();
    void PpMarkEndNodeClick();
    // Enter or Escape in the name editor; other keys are the editor's own.
    // Returns true when the key was handled here.
    bool NameEditKeyDown(int key);

    // --- documents ---
    void New1Click();
    void Open1Click();
    // True when the graph was written.
    bool Save1Click();
    void SaveCommand() { Save1Click(); }
    void SaveAs1Click();
    void LoadFromFile(const QString& name);
    void SaveToFile(const QString& name);

    // --- other formats, pictures, printing (MainExport.cpp) ---
    void Import1Click();
    // Reads a file of another format into the document as a new unsaved
    // graph without a file name; errors are shown.
    void ImportFile(const QString& name, GraphFormat format);
    void Export1Click();
    void Print1Click();

    // --- shell and search ---
    void Exit1Click();
    void Contents1Click();
    void About1Click();
    void Search1Click();

    // --- the search step by step (MainSteps.cpp) ---
    SearchSteps& Stepping() { return *Steps; }
    void StartSteps1Click();

    QString StatusBarText() const;
    void SetStatusBarText(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    // A file dropped on the window opens as "Buka..." opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Follows the document: repaints what changed, drops the window's own
    // references into a graph that was replaced or rewound.
    void ListenToDocument();
    void DocumentChanged(GraphDocument::Changes what);
    void DropReferences();
    // A menu item whose handler runs with the standard handling of errors.
    QAction* MenuCommand(QWidget* menu, const char* name, const char* caption, void (TMainForm::*handler)(),
                         const QList<QKeySequence>& keys = {});
    void CreateMenus();
    void SetUpExportDialogs();
    void CreateStepping();
    // The menu items and the panel follow the state of the steps.
    void SteppingChanged();
    void CreateEditMenu();
    void CreateViewMenu();
    void CreateViewKeys();
    void CreatePopup();
    void CreateClientArea();
    void SetPointer(TCursor shape);
    // Shows a bad line's message; true when the user chose to skip the rest.
    bool ShowReadMessage(const std::string& text, bool offerSkip);
    // Shows the bad lines of one read, one box each, until the user skips the rest.
    MessageHandler ReadMessageBoxes();
    // The unsaved-changes question of New, Open and closing; true to go on.
    bool QuerySaveChanges();
    void CloseNameEditor(bool keepName);
    void RunPopupCommand(QAction* chosen);
    bool eventFilter(QObject* watched, QEvent* event) override;

    GraphDocument* Doc;  // a child of the window
    std::unique_ptr<GraphPainter> Painter;
    SearchSteps* Steps = nullptr;  // a child of the window
    QPoint WheelRest;  // wheel turns not yet a whole notch
    // The origin at the actual size, while the view has only been zoomed since.
    std::optional<QPoint> ActualOrigin;
    // The bars' range at the actual size: the window's outer size either way.
    void SetActualSizeRanges();
    static constexpr int ActualSizePageStep = 20;  // LargeChange
    // True while the bars follow the view (at zooms other than the actual
    // size); their positions at the actual size, given back there.
    bool BarsFollowView = false;
    QPoint ActualBarPositions;
};
