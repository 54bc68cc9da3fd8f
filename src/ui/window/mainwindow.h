// The main window "Penyunting Verteks": the menus and their actions, the
// dialogs, the status bar and the life of the document (New, Open, Save,
// Import, Export, Print, closing) around the graph view. The document owns
// the graph, the file name and the unsaved state; the view shows it and
// edits it through its tools; the window follows the document's signals for
// its title and status bar, and never changes the graph itself.
//
//   mainwindow.cpp        construction, the table of actions, the menus, search
//   documentcommands.cpp  New, Open, Save, Save As, closing
//   exportcommands.cpp    Import, Export (other formats, pictures), Print
//   stepcommands.cpp      the search step by step: menu "Langkah" and its panel
//   algorithmcommands.cpp menu "Algoritme": the search to run, "Bandingkan"
//   clipboardcommands.cpp "Potong", "Salin", "Tempel"
//   recentcommands.cpp    "Buka terbaru"
#pragma once

#include "algorithms.h"
#include "dialogs.h"
#include "graphfile.h"
#include "graphformat.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <string>

class CompareDialog;
class GraphDocument;
class GraphView;
class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class SearchSteps;
class StepPanel;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // "Penyunting Verteks": the title when nothing is unsaved, and the title
    // of the window's message boxes.
    static QString caption();

    // Opens the first of the program's arguments, when there is one.
    void start(const QStringList& args);
    GraphDocument& document() const { return *m_document; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // A file dropped on the window opens as "Buka..." opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // One menu item: the menu it goes in (by object name), its object name,
    // caption and shortcuts, and what it does. A row without a name is a
    // separator.
    struct Command {
        const char* Menu;
        const char* Name;
        const char* Caption;
        QList<QKeySequence> Keys;
        std::function<void()> Run;
    };
    // mainwindow.cpp
    void createMenus();
    QMenu* addMenu(const char* name, const char* caption);
    QAction* action(const char* name) const;
    void createStatusBar();
    void followDocument();
    void followUndoStack();
    void setStatusText(const QString& text);
    // The status bar shows the document's file name again, in place of a
    // message about the graph as it was.
    void showFileName();
    void search();
    void showHelp();
    void showAbout();
    // documentcommands.cpp
    void newFile();
    void openFile();
    // True when the graph was written.
    bool save();
    void saveAs();
    void load(const QString& name);
    // The unsaved-changes question of New, Open, Import and closing; true to go on.
    bool querySaveChanges();
    // Shows a bad line's message; true when the user chose to skip the rest.
    bool showReadMessage(const std::string& text, bool offerSkip);
    // Shows the bad lines of one read, one box each, until the user skips the rest.
    MessageHandler readMessageBoxes();
    // exportcommands.cpp
    void setUpExportDialogs();
    void importFile();
    // Reads a file of another format into the document as a new unsaved
    // graph without a file name; errors are shown. False when nothing was read.
    bool importFile(const QString& name, GraphFormat format);
    void exportFile();
    void print();
    // clipboardcommands.cpp
    void copySelection();
    void cutSelection();
    void paste();
    // recentcommands.cpp
    void createRecentMenu();
    void fillRecentMenu();
    // Puts the file first in "Buka terbaru".
    void rememberFile(const QString& name);
    void openRecent(const QString& name);
    // stepcommands.cpp
    void createStepPanel();
    // focusring.cpp: frames the step panel's widget that has the focus.
    void followFocus();
    void startSteps();
    // The menu items and the panel follow the state of the steps.
    void steppingChanged();
    // algorithmcommands.cpp
    void createAlgorithmMenu();
    void chooseAlgorithm(Algorithm algorithm);
    // "Bandingkan": every search on the graph, in a table.
    void compareAlgorithms();

    GraphDocument* m_document;  // children of the window
    SearchSteps* m_steps;
    GraphView* m_view;
    QLabel* m_statusText = nullptr;
    QLabel* m_pointerStatus = nullptr;
    QLabel* m_selectionStatus = nullptr;
    QDockWidget* m_stepDock = nullptr;
    StepPanel* m_stepPanel = nullptr;
    CompareDialog* m_compare = nullptr;
    QMenu* m_recentMenu = nullptr;
    FileDialogSettings m_openDialog;
    FileDialogSettings m_saveDialog;
    FileDialogSettings m_importDialog;
    FileDialogSettings m_exportDialog;
};
