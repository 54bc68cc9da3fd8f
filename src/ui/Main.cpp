/*
 * Builds the main window and wires its widgets to the handlers of TMainForm. Control takes a round
 * trip: a canvas callback, menu action or scroll bar signal calls a method of the window or of
 * Doc, the document emits signals about what it changed, and the slots connected in
 * ListenToDocument measure labels, set the bars and repaint. Pointers the window keeps into the
 * graph last only until the document says they are dropped. The constructor creates the widgets
 * before it connects the document, and FormCreate has to run after it.
 */
#include "Main.h"

#include "Application.h"
#include "aboutdlg.h"
#include "appicon.h"
#include "canvas.h"
#include "helpviewer.h"
#include "lookandfeel.h"
#include "searchsteps.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>

namespace {

// This platform has no title-bar button size to follow: cells are 18 logical
// pixels square, fixed for the life of the window.
constexpr std::int32_t DefaultCellSize = 18;

// The window's own title, also the title of its message boxes.
const QString WindowCaption = QStringLiteral("Penyunting Verteks");

}  // namespace

// Members are initialised in the order of their declaration, and Doc is declared before Painter;
// swapping the two in the class would make the painter take its graph through an uninitialised
// pointer. Doc is a child of the window, so Qt deletes it.
TMainForm::TMainForm(QWidget* owner)
    : QMainWindow(owner), CellWidth(DefaultCellSize), CellHeight(DefaultCellSize), Doc(new GraphDocument(this)),
      Painter(std::make_unique<GraphPainter>(Doc->Graph()))
{
    setObjectName("MainForm");
    setAcceptDrops(true);
    Painter->SetZoomDetail(true);
    setWindowTitle(WindowCaption);
    setWindowIcon(LintaraIcon());  // also without a TApplication, as in tests
    setFont(LintaraWindowFont());
    resize(546, 368);

    OpenDialog1.Title = "Buka";
    OpenDialog1.Filter = "Arsip verteks (*.grf)";
    OpenDialog1.DefaultSuffix = "grf";
    SaveDialog1.Title = "Simpan sebagai";
    SaveDialog1.Filter = "Arsip verteks (*.grf)";
    SaveDialog1.DefaultSuffix = "grf";
    SetUpExportDialogs();

    CreateClientArea();
    CreateMenus();
    CreatePopup();
    // The steps hear of the document's changes before the window repaints.
    CreateStepping();
    // Qt calls slots in the order they were connected, so this call has to stay after
    // CreateStepping. By now the status label, the name editor and the scroll bars that the slots
    // use exist too.
    ListenToDocument();
}

TMainForm::~TMainForm() = default;

QString TMainForm::Caption()
{
    return WindowCaption;
}

void TMainForm::ListenToDocument()
{
    connect(Doc, &GraphDocument::Changed, this, &TMainForm::DocumentChanged);
    // Either pointer may be null: old when nothing was selected before, now when the selection is
    // cleared. When one edge replaces another, both are drawn, the first to lose its highlight and
    // the second to gain it.
    connect(Doc, &GraphDocument::SelectionChanged, this, [this](ZNodeConnector* old, ZNodeConnector* now) {
        for (ZNodeConnector* e : {old, now})
            if (e)
                DrawConnector(e);
    });
    connect(Doc, &GraphDocument::ReferencesDropped, this, &TMainForm::DropReferences);
    connect(Doc, &GraphDocument::FileNameChanged, this, &TMainForm::SetStatusBarText);
    // The title is built from the constant each time, so repeated signals give "Penyunting Verteks
    // *" and never a second star.
    connect(Doc, &GraphDocument::ModifiedChanged, this,
            [this](bool modified) { setWindowTitle(modified ? WindowCaption + " *" : WindowCaption); });
}

// The argument is a set of flags, so one change can ask for new labels and new bars together. The
// repaint is asked for whatever the flags say, and last, when the measurements and the bars are up
// to date.
void TMainForm::DocumentChanged(GraphDocument::Changes what)
{
    // The painter notices moved marks itself; names and levels it measures anew.
    if (what & GraphDocument::Labels)
        LabelsChanged();
    // Away from the actual size the bars span the box of the vertices, which grows or shrinks as
    // the structure changes.
    if (what & GraphDocument::Structure)
        UpdateScrollBars();
    Invalidate();
}

// The vertices these pointers name may no longer exist, so none may be followed here. Going back
// to Idle ends a drag or connection that was under way, as its vertex is gone.
void TMainForm::DropReferences()
{
    Node1 = nullptr;
    Node2 = nullptr;
    DragNode = nullptr;
    MouseMode = Idle;
    if (NameEditTarget) {
        // Cleared before hiding, because hiding a focused editor sends focus events through this
        // window's event filter, which must not find the old vertex.
        NameEditTarget = nullptr;
        NameEdit->hide();
    }
}

void TMainForm::CreateClientArea()
{
    Canvas = new TCanvas(this);
    Canvas->setObjectName("ClientArea");
    setCentralWidget(Canvas);
    Canvas->PaintAll = [this](QImage& image) { FormPaint(image); };
    // The mouse callbacks run through RunHandler themselves, so an exception is caught even when
    // the program has no TApplication whose notify would do it.
    Canvas->MousePressed = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        RunHandler([&]() {
            if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ShiftModifier))
                ShiftPress(p.x(), p.y());
            else
                FormMouseDown(e->button(), p.x(), p.y());
        });
    };
    Canvas->MouseMoved = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        RunHandler([&]() {
            FormMouseMove(p.x(), p.y());
            ShowPointerCell(p.x(), p.y());
        });
    };
    Canvas->MouseReleased = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        RunHandler([&]() {
            // The state set by the press decides here, not the Shift key, since the key may be let
            // go before the button.
            if (ShiftConnecting && e->button() == Qt::LeftButton)
                ShiftRelease(p.x(), p.y());
            else
                FormMouseUp(e->button(), p.x(), p.y());
        });
    };
    Canvas->MouseDoubleClicked = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        RunHandler([&]() { FormDoubleClick(e->button(), p.x(), p.y()); });
    };
    Canvas->Resized = [this]() { FormResize(); };
    // Reads ViewZoom at each call, so the answer follows the zoom: a ratio of 2 is kept while
    // ZoomScales accepts it for the present zoom, and is replaced by 1 otherwise.
    Canvas->SupportedRatio = [this](int ratio) { return ZoomScales(ViewZoom, ratio) ? ratio : 1; };
    CreateViewKeys();

    StatusText = new QLabel(this);
    StatusText->setObjectName("StatusBar");
    statusBar()->addWidget(StatusText, 1);
    PointerStatus = new QLabel(this);
    PointerStatus->setObjectName("PointerStatus");
    statusBar()->addPermanentWidget(PointerStatus);
    statusBar()->setSizeGripEnabled(true);

    // A child of the canvas, so its place is given in client coordinates and it lies over the
    // drawing. It is hidden until a vertex is to be named.
    NameEdit = new QLineEdit(Canvas);
    NameEdit->setObjectName("NameEdit");
    NameEdit->setGeometry(8, 8, 121, 19);
    NameEdit->setFrame(false);
    NameEdit->setStyleSheet("QLineEdit { border: 1px solid palette(shadow); background: white; }");
    NameEdit->hide();
    NameEdit->installEventFilter(this);

    HScrollBar = new QScrollBar(Qt::Horizontal, Canvas);
    HScrollBar->setObjectName("HScrollBar");
    VScrollBar = new QScrollBar(Qt::Vertical, Canvas);
    VScrollBar->setObjectName("VScrollBar");
    for (QScrollBar* bar : {HScrollBar, VScrollBar}) {
        bar->setSingleStep(1);
        bar->setPageStep(ActualSizePageStep);
        // Clicking a bar leaves the keyboard focus where it was.
        bar->setFocusPolicy(Qt::NoFocus);
        // The bars are children of the canvas and would otherwise inherit whatever pointer shape
        // it shows, such as a cross.
        bar->setCursor(Qt::ArrowCursor);
        // Its own menu ("Scroll here", "Left edge"...) would move the thumb
        // without the view; the wheel is the window's (WheelScroll).
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        bar->installEventFilter(this);
    }
    Canvas->installEventFilter(this);
    // Translates the signals of one bar into scroll codes, so that both bars share one table and
    // differ only in the member function they call.
    auto connectBar = [this](QScrollBar* bar, void (TMainForm::*handler)(TScrollCode, int)) {
        // Qt emits actionTriggered when sliderPosition has moved but value has not yet followed,
        // so the handler is given sliderPosition. With the bar at 50, a line down arrives as
        // LineDown with 51 and a page down as PageDown with 70.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, handler](int action) {
            static const struct {
                int Action;
                TScrollCode Code;
            } codes[] = {
                {QAbstractSlider::SliderSingleStepSub, TScrollCode::LineUp},
                {QAbstractSlider::SliderSingleStepAdd, TScrollCode::LineDown},
                {QAbstractSlider::SliderPageStepSub, TScrollCode::PageUp},
                {QAbstractSlider::SliderPageStepAdd, TScrollCode::PageDown},
                {QAbstractSlider::SliderToMinimum, TScrollCode::Top},
                {QAbstractSlider::SliderToMaximum, TScrollCode::Bottom},
                {QAbstractSlider::SliderMove, TScrollCode::Track},
            };
            // An action without an entry in the table, such as SliderNoAction, calls nothing.
            for (const auto& c : codes)
                if (c.Action == action)
                    (this->*handler)(c.Code, bar->sliderPosition());
        });
        // Letting go of the thumb has a signal of its own: a drag sends Track codes while it moves
        // and ends with Position.
        connect(bar, &QAbstractSlider::sliderReleased, this,
                [this, bar, handler]() { (this->*handler)(TScrollCode::Position, bar->sliderPosition()); });
    };
    connectBar(HScrollBar, &TMainForm::HScrollBarScroll);
    connectBar(VScrollBar, &TMainForm::VScrollBarScroll);
}

QAction* TMainForm::MenuCommand(QWidget* menu, const char* name, const char* caption, void (TMainForm::*handler)(),
                                const QList<QKeySequence>& keys)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // The handler is captured by value, because the action fires long after this function has
    // returned. RunHandler stops an exception before it can unwind through Qt's signal code.
    connect(action, &QAction::triggered, this, [this, handler]() { RunHandler([this, handler]() { (this->*handler)(); }); });
    menu->addAction(action);
    return action;
}

void TMainForm::CreateMenus()
{
    // An empty key sequence stands for no shortcut and is passed on as an empty list.
    auto command = [this](QWidget* menu, const char* name, const char* caption, void (TMainForm::*handler)(),
                          QKeySequence shortcut = {}) {
        return MenuCommand(menu, name, caption, handler, shortcut.isEmpty() ? QList<QKeySequence>{} : QList{shortcut});
    };
    File1 = menuBar()->addMenu("Arsip");
    File1->setObjectName("File1");
    New1 = command(File1, "New1", "Baru", &TMainForm::New1Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    Open1 = command(File1, "Open1", "Buka...", &TMainForm::Open1Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1 = command(File1, "Save1", "&Simpan", &TMainForm::SaveCommand, QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1 = command(File1, "SaveAs1", "Simpan seb&agai...", &TMainForm::SaveAs1Click);
    Import1 = command(File1, "Import1", "Impor...", &TMainForm::Import1Click);
    Export1 = command(File1, "Export1", "Ekspor...", &TMainForm::Export1Click);
    Print1 = command(File1, "Print1", "Cetak...", &TMainForm::Print1Click, QKeySequence(Qt::CTRL | Qt::Key_P));
    File1->addSeparator()->setObjectName("N2");
    Exit1 = command(File1, "Exit1", "Keluar", &TMainForm::Exit1Click);
    // Menus stand on the bar in the order they are created, so these two calls must stay between
    // "Arsip" and "Cari!".
    CreateEditMenu();
    CreateViewMenu();
    // Added to the menu bar itself rather than to a menu, so one click runs the search.
    Search1 = command(menuBar(), "Search1", "Cari!", &TMainForm::Search1Click);
    Help1 = menuBar()->addMenu("Bantuan");
    Help1->setObjectName("Help1");
    Contents1 = command(Help1, "Contents1", "Isi", &TMainForm::Contents1Click);
    About1 = command(Help1, "About1", "Tentang kami...", &TMainForm::About1Click);
}

void TMainForm::CreateEditMenu()
{
    // "Urungkan" and "Ulangi" name the step they would take back or make
    // again, and are disabled when there is none.
    Edit1 = menuBar()->addMenu("Sunting");
    Edit1->setObjectName("Edit1");
    QUndoStack& steps = Doc->UndoStack();
    // MenuCommand takes only member functions of the window; undo and redo belong to the document,
    // so these actions call it directly, still under RunHandler.
    auto item = [this](const char* name, const QString& verb, const QList<QKeySequence>& keys, void (GraphDocument::*run)()) {
        auto* action = new QAction(verb, Edit1);
        action->setObjectName(name);
        action->setShortcuts(keys);
        // The stack signals only changes of its state, so the items must start out matching an
        // empty stack.
        action->setEnabled(false);
        GraphDocument* doc = Doc;
        connect(action, &QAction::triggered, this, [doc, run]() { RunHandler([doc, run]() { (doc->*run)(); }); });
        Edit1->addAction(action);
        return action;
    };
    // A step called "X" gives "Urungkan X"; an empty name, sent when no step is left, gives the
    // bare verb without a trailing space.
    auto caption = [](const QString& verb, const QString& step) { return step.isEmpty() ? verb : verb + ' ' + step; };
    Undo1 = item("Undo1", "Urungkan", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &GraphDocument::Undo);
    Redo1 = item("Redo1", "Ulangi", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                 &GraphDocument::Redo);
    connect(&steps, &QUndoStack::canUndoChanged, Undo1, &QAction::setEnabled);
    connect(&steps, &QUndoStack::canRedoChanged, Redo1, &QAction::setEnabled);
    // The caption lambda is copied into the slot, since the local one is gone when the signal
    // comes.
    connect(&steps, &QUndoStack::undoTextChanged, Undo1,
            [this, caption](const QString& step) { Undo1->setText(caption("Urungkan", step)); });
    connect(&steps, &QUndoStack::redoTextChanged, Redo1,
            [this, caption](const QString& step) { Redo1->setText(caption("Ulangi", step)); });
}

void TMainForm::CreatePopup()
{
    Popup = new QMenu(this);
    Popup->setObjectName("Popup");
    auto item = [this](const char* name, const char* caption) {
        QAction* action = Popup->addAction(caption);
        action->setObjectName(name);
        // Each item starts disabled, so it has to be enabled for the cell in question before it
        // can be chosen.
        action->setEnabled(false);
        return action;
    };
    PopupAddNode = item("PopupAddNode", "Tambah verteks");
    PopupDeleteNode = item("PopupDeleteNode", "Hapus verteks");
    PopupConnectNode = item("PopupConnectNode", "Hubungi verteks");
    PopupDisconnectNodes = item("PopupDisconnectNodes", "Putuskan rusuk");
    Popup->addSeparator()->setObjectName("N1");
    PpSetName = item("PpSetName", "Beri Nama...");
    PpMarkStartNode = item("PpMarkStartNode", "Tandai sebagai Verteks Awal");
    PpMarkEndNode = item("PpMarkEndNode", "Tandai sebagai Verteks Akhir");
}

// The view and the bars are set up before a file is loaded, and also when there is none. The first
// argument is taken as a file name, so the caller must leave out the program's own path; an empty
// string counts as no file, and further arguments are ignored.
void TMainForm::FormCreate(const QStringList& args)
{
    FormResize();
    if (args.isEmpty() || args.first().isEmpty())
        return;
    LoadFromFile(args.first());
}

QString TMainForm::StatusBarText() const
{
    return StatusText->text();
}

void TMainForm::SetStatusBarText(const QString& text)
{
    StatusText->setText(text);
}

void TMainForm::Exit1Click()
{
    // Closing goes through closeEvent, so leaving by the menu is treated like closing the window
    // by its title bar.
    close();
}

void TMainForm::Contents1Click()
{
    ShowHelpContents(this, WindowCaption);
}

void TMainForm::About1Click()
{
    TAboutBox box(this);
    box.exec();
}

void TMainForm::Search1Click()
{
    // Stepping ends before the document searches again, and the steps are told of the search only
    // when its result is there.
    Steps->Finish();
    Doc->Search();
    Steps->Searched();
}
