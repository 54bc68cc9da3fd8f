/*
 * Builds the main window and ties its parts together. One table gives the menu commands, their
 * shortcuts and their handlers; signals from the document, its undo stack and the view then keep
 * the title, the status bar and the enabled state of some actions up to date. Actions are found
 * again by object name, so a name in the table is also the key that other code looks up. The setup
 * has an order: labels and actions must exist before the document's signals are tied to them.
 */
#include "mainwindow.h"

#include "Application.h"
#include "aboutdlg.h"
#include "appicon.h"
#include "graphdocument.h"
#include "graphview.h"
#include "helpviewer.h"
#include "languagemenu.h"
#include "lookandfeel.h"
#include "searchsteps.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QUndoStack>

#include <map>
#include <string>


// The members are initialised in the order the class declares them: the steps need the document,
// and the view needs both, so the declarations must keep that order too.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_document(new GraphDocument(this)),
      // The steps hear of the document's changes before the view repaints.
      m_steps(new SearchSteps(*m_document, this)), m_view(new GraphView(*m_document, *m_steps, this))
{
    setObjectName("mainWindow");
    // Without this Qt does not deliver the drag and drop events that open a dropped file.
    setAcceptDrops(true);
    setWindowTitle(caption());
    setWindowIcon(LintaraIcon());  // also without a TApplication, as in tests
    // exportFile() and print() draw the graph with the window's font(), so another font here
    // changes pictures and printed pages as well.
    setFont(LintaraWindowFont());
    resize(546, 368);

    m_openDialog.Title = tr("Buka");
    m_openDialog.Filter = tr("Arsip verteks (*.grf)");
    m_openDialog.DefaultSuffix = "grf";
    m_saveDialog.Title = tr("Simpan sebagai");
    m_saveDialog.Filter = tr("Arsip verteks (*.grf)");
    m_saveDialog.DefaultSuffix = "grf";
    setUpExportDialogs();

    setCentralWidget(m_view);
    // After the view is created, because the pointer label takes its first text from it.
    createStatusBar();
    createMenus();
    createAlgorithmMenu();
    createStepPanel();
    followFocus();
    // Comes after createStatusBar() and createMenus(): it sets the selection label and the cut and
    // copy actions at once, not only when a signal arrives.
    followDocument();
}

// Nothing to delete by hand: the document, the steps, the view and the labels are children of the
// window, and Qt deletes them with it.
MainWindow::~MainWindow() = default;

QString MainWindow::caption()
{
    return tr("Penyunting Verteks");
}

// The caption arrives untranslated, only marked by QT_TR_NOOP in createMenus(), and is translated
// here. The object name is what findChild() goes by later.
QMenu* MainWindow::addMenu(const char* name, const char* caption)
{
    QMenu* menu = menuBar()->addMenu(tr(caption));
    menu->setObjectName(name);
    return menu;
}

// Searches all descendants of the window and gives null for an unknown name. Callers use the
// result unchecked, so renaming a row of the table means changing its callers too.
QAction* MainWindow::action(const char* name) const
{
    return findChild<QAction*>(name);
}

void MainWindow::createMenus()
{
    using Keys = QList<QKeySequence>;
    // Row order is the order on screen. "Cari!" stands between "Tampilan" and "Langkah" because
    // its row comes after the first row of the one and before the first row of the other.
    const Command commands[] = {
        {"menuFile", "actionNew", QT_TR_NOOP("Baru"), Keys{Qt::CTRL | Qt::Key_N}, [this]() { newFile(); }},
        {"menuFile", "actionOpen", QT_TR_NOOP("Buka..."), Keys{Qt::CTRL | Qt::Key_O}, [this]() { openFile(); }},
        {"menuFile", "actionSave", QT_TR_NOOP("&Simpan"), Keys{Qt::CTRL | Qt::Key_S}, [this]() { save(); }},
        {"menuFile", "actionSaveAs", QT_TR_NOOP("Simpan seb&agai..."), {}, [this]() { saveAs(); }},
        {"menuFile", "actionImport", QT_TR_NOOP("Impor..."), {}, [this]() { importFile(); }},
        {"menuFile", "actionExport", QT_TR_NOOP("Ekspor..."), {}, [this]() { exportFile(); }},
        {"menuFile", "actionPrint", QT_TR_NOOP("Cetak..."), Keys{Qt::CTRL | Qt::Key_P}, [this]() { print(); }},
        {"menuFile", nullptr, nullptr, {}, {}},
        {"menuFile", "actionQuit", QT_TR_NOOP("Keluar"), Keys{Qt::CTRL | Qt::Key_Q}, [this]() { close(); }},
        // "Urungkan" and "Ulangi" name the step they would take back or
        // make again, and are disabled when there is none.
        {"menuEdit", "actionUndo", QT_TR_NOOP("Urungkan"), Keys{Qt::CTRL | Qt::Key_Z}, [this]() { m_document->Undo(); }},
        {"menuEdit", "actionRedo", QT_TR_NOOP("Ulangi"), Keys{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
         [this]() { m_document->Redo(); }},
        {"menuEdit", nullptr, nullptr, {}, {}},
        {"menuEdit", "actionCut", QT_TR_NOOP("Potong"), Keys{Qt::CTRL | Qt::Key_X}, [this]() { cutSelection(); }},
        {"menuEdit", "actionCopy", QT_TR_NOOP("Salin"), Keys{Qt::CTRL | Qt::Key_C}, [this]() { copySelection(); }},
        {"menuEdit", "actionPaste", QT_TR_NOOP("Tempel"), Keys{Qt::CTRL | Qt::Key_V}, [this]() { paste(); }},
        {"menuEdit", "actionDelete", QT_TR_NOOP("Hapus"), Keys{Qt::Key_Delete}, [this]() { m_view->deletePressed(); }},
        {"menuEdit", nullptr, nullptr, {}, {}},
        {"menuEdit", "actionSelectAll", QT_TR_NOOP("Pilih semua"), Keys{Qt::CTRL | Qt::Key_A}, [this]() { m_document->SelectAll(); }},
        {"menuView", "actionZoomIn", QT_TR_NOOP("Perbesar"), Keys{Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Plus},
         [this]() { m_view->zoomIn(); }},
        {"menuView", "actionZoomOut", QT_TR_NOOP("Perkecil"), Keys{Qt::CTRL | Qt::Key_Minus}, [this]() { m_view->zoomOut(); }},
        {"menuView", "actionActualSize", QT_TR_NOOP("Ukuran asli"), Keys{Qt::CTRL | Qt::Key_0},
         [this]() { m_view->showActualSize(); }},
        {"menuView", "actionShowAll", QT_TR_NOOP("Tampilkan semua"), Keys{Qt::CTRL | Qt::SHIFT | Qt::Key_F},
         [this]() { m_view->showAll(); }},
        {"menuView", nullptr, nullptr, {}, {}},
        // "Cari!" is an item of the menu bar itself.
        {nullptr, "actionSearch", QT_TR_NOOP("&Cari!"), {}, [this]() { search(); }},
        {"menuSteps", "actionStartSteps", QT_TR_NOOP("Mulai langkah demi langkah"), Keys{Qt::Key_F6}, [this]() { startSteps(); }},
        {"menuSteps", "actionStepForward", QT_TR_NOOP("Langkah maju"), Keys{Qt::Key_F10}, [this]() { m_steps->Forward(); }},
        {"menuSteps", "actionStepBack", QT_TR_NOOP("Langkah mundur"), Keys{Qt::SHIFT | Qt::Key_F10}, [this]() { m_steps->Back(); }},
        {"menuSteps", "actionPlayPause", QT_TR_NOOP("Putar / Jeda"), Keys{Qt::Key_F5}, [this]() { m_steps->TogglePlay(); }},
        {"menuSteps", "actionFinishSteps", QT_TR_NOOP("Selesai"), Keys{Qt::Key_Escape}, [this]() { m_steps->Finish(); }},
        {"menuSteps", nullptr, nullptr, {}, {}},
        {"menuSteps", "actionAllPaths", QT_TR_NOOP("Semua jalur terpendek"), {}, {}},
        {"menuSteps", "actionLevelColours", QT_TR_NOOP("Warnai menurut tingkat"), {}, {}},
        {"menuHelp", "actionHelpContents", QT_TR_NOOP("Isi"), Keys{Qt::Key_F1}, [this]() { showHelp(); }},
        {"menuHelp", "actionAbout", QT_TR_NOOP("Tentang kami..."), {}, [this]() { showAbout(); }},
    };
    // The menus appear on the menu bar in the order of the rows above. Their
    // Alt keys differ from each other and from "Cari!"'s.
    const std::map<std::string, const char*> menuCaptions = {
        {"menuFile", QT_TR_NOOP("&Arsip")}, {"menuEdit", QT_TR_NOOP("S&unting")}, {"menuView", QT_TR_NOOP("&Tampilan")},
        {"menuSteps", QT_TR_NOOP("&Langkah")}, {"menuHelp", QT_TR_NOOP("&Bantuan")},
    };
    for (const Command& c : commands) {
        QWidget* menu = menuBar();
        if (c.Menu) {
            // The first row that names a menu creates it, and later rows find it by that name. A
            // new menu also needs a caption in menuCaptions, or at() throws.
            menu = findChild<QMenu*>(c.Menu);
            if (!menu)
                menu = addMenu(c.Menu, menuCaptions.at(c.Menu));
        }
        // The cast holds only for a row that names a menu; a separator row without one would treat
        // the menu bar as a QMenu.
        if (!c.Name) {
            static_cast<QMenu*>(menu)->addSeparator();
            continue;
        }
        auto* item = new QAction(tr(c.Caption), menu);
        item->setObjectName(c.Name);
        // The first key of a row is the one shown beside the item: "Ulangi" shows Ctrl+Shift+Z,
        // and Ctrl+Y works as well.
        item->setShortcuts(c.Keys);
        // Rows without a function, such as "Semua jalur terpendek", get no handler here. The
        // function is copied into the lambda because the table is gone once createMenus() returns.
        if (c.Run)
            connect(item, &QAction::triggered, this, [run = c.Run]() { RunHandler(run); });
        menu->addAction(item);
    }
    // "Bahasa" before the last item, "Tentang kami...".
    QMenu* help = findChild<QMenu*>("menuHelp");
    help->insertMenu(action("actionAbout"), CreateLanguageMenu(help, this));
    createRecentMenu();
    followUndoStack();
}

// Needs the undo and redo actions from the table, so createMenus() calls it after its loop.
void MainWindow::followUndoStack()
{
    QUndoStack& steps = m_document->UndoStack();
    QAction* undo = action("actionUndo");
    QAction* redo = action("actionRedo");
    // The stack's signals tell only of changes, so the state at the start is set by hand.
    undo->setEnabled(false);
    redo->setEnabled(false);
    // "Urungkan Hapus verteks": the verb and the step's name.
    auto caption = [](const QString& verb, const QString& step) {
        // The pattern goes through tr() so that a translation can put the step's name before the
        // verb. Without a step only the verb is left.
        return step.isEmpty() ? verb : tr("%1 %2", "undo or redo and the step's name").arg(verb, step);
    };
    connect(&steps, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&steps, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&steps, &QUndoStack::undoTextChanged, undo,
            [undo, caption](const QString& step) { undo->setText(caption(tr("Urungkan"), step)); });
    connect(&steps, &QUndoStack::redoTextChanged, redo,
            [redo, caption](const QString& step) { redo->setText(caption(tr("Ulangi"), step)); });
}

void MainWindow::createStatusBar()
{
    m_statusText = new QLabel(this);
    m_statusText->setObjectName("statusText");
    // The stretch of 1 gives this label the spare width. A temporary message, such as the status
    // tip of a recent file, covers it but not the permanent labels at the right.
    statusBar()->addWidget(m_statusText, 1);
    m_pointerStatus = new QLabel(m_view->pointerStatus(), this);
    m_pointerStatus->setObjectName("pointerStatus");
    statusBar()->addPermanentWidget(m_pointerStatus);
    statusBar()->setSizeGripEnabled(true);
    connect(m_view, &GraphView::pointerStatusChanged, m_pointerStatus, &QLabel::setText);
    m_selectionStatus = new QLabel(this);
    m_selectionStatus->setObjectName("selectionStatus");
    statusBar()->addPermanentWidget(m_selectionStatus);
}

// Connects the document to the selection label, the status text and the title. The same lambda
// serves the signal and the first state, so the two cannot differ.
void MainWindow::followDocument()
{
    auto selectionChanged = [this](std::size_t count) {
        m_selectionStatus->setText(count == 0 ? QString() : tr("%n verteks dipilih", nullptr, static_cast<int>(count)));
        action("actionCut")->setEnabled(count > 0);
        action("actionCopy")->setEnabled(count > 0);
    };
    connect(m_document, &GraphDocument::NodeSelectionChanged, this, selectionChanged);
    // Nothing is selected yet: this empties the label and disables "Potong" and "Salin" until the
    // first signal.
    selectionChanged(0);
    connect(m_document, &GraphDocument::FileNameChanged, this, &MainWindow::setStatusText);
    connect(m_document, &GraphDocument::ModifiedChanged, this,
            [this](bool modified) { setWindowTitle(modified ? caption() + " *" : caption()); });
}

void MainWindow::setStatusText(const QString& text)
{
    m_statusText->setText(text);
}

void MainWindow::showFileName()
{
    setStatusText(m_document->FileName());
}

// The list must not begin with the program's own name, since its first entry is taken as the file.
// An empty entry counts as none, further ones are ignored, and an exception from load() reaches
// the caller.
void MainWindow::start(const QStringList& args)
{
    if (args.isEmpty() || args.first().isEmpty())
        return;
    load(args.first());
}

// Stepping is finished before the whole search runs, with the algorithm chosen in the steps.
// Searched() comes last and is not reached if the search throws.
void MainWindow::search()
{
    m_steps->Finish();
    m_document->Search(m_steps->Chosen());
    m_steps->Searched();
}

void MainWindow::showHelp()
{
    ShowHelpContents(this, caption());
}

void MainWindow::showAbout()
{
    TAboutBox box(this);
    // Returns only when the box is closed, so the box can live on the stack.
    box.exec();
}
