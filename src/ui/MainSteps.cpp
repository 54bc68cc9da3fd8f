// The search step by step in the main window: the menu "Langkah" right after
// "Cari!", the item of "Tampilan" that shows its panel, and the panel.
#include "Main.h"

#include "Application.h"
#include "searchsteps.h"
#include "steppanel.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>

// Builds the menu and dock panel that drive a search one step at a time, and ties them to one
// shared SearchSteps object. Menu commands call that object, and its signals come back here to
// repaint the graph, refresh the panel and enable or disable commands. The object has to be
// created first, because the panel and the signal connections use it. Starting shows the panel,
// and the end of stepping hides it.
void TMainForm::CreateStepping()
{
    Steps = new SearchSteps(*Doc, this);

    Step1 = new QMenu("Langkah", this);
    Step1->setObjectName("Step1");
    menuBar()->insertMenu(Help1->menuAction(), Step1);
    auto item = [this](const char* name, const char* caption, QKeySequence shortcut, auto handler) {
        auto* action = new QAction(caption, Step1);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [handler]() { RunHandler(handler); });
        Step1->addAction(action);
        return action;
    };
    StartSteps1 = item("StartSteps1", "Mulai langkah demi langkah", QKeySequence(Qt::Key_F6), [this]() { StartSteps1Click(); });
    StepForward1 = item("StepForward1", "Langkah maju", QKeySequence(Qt::Key_F10), [this]() { Steps->Forward(); });
    StepBack1 = item("StepBack1", "Langkah mundur", QKeySequence(Qt::SHIFT | Qt::Key_F10), [this]() { Steps->Back(); });
    PlayPause1 = item("PlayPause1", "Putar / Jeda", QKeySequence(Qt::Key_F5), [this]() { Steps->TogglePlay(); });
    // While the name editor has the focus, eventFilter claims Escape for it, so this shortcut does
    // not fire.
    FinishSteps1 = item("FinishSteps1", "Selesai", QKeySequence(Qt::Key_Escape), [this]() { Steps->Finish(); });
    Step1->addSeparator();
    // The handler is empty because the work hangs on toggled, which passes the new checked state
    // to Steps.
    AllPaths1 = item("AllPaths1", "Semua jalur terpendek", {}, []() {});
    AllPaths1->setCheckable(true);
    connect(AllPaths1, &QAction::toggled, Steps, &SearchSteps::SetAllPaths);
    LevelColours1 = item("LevelColours1", "Warnai menurut tingkat", {}, []() {});
    LevelColours1->setCheckable(true);
    connect(LevelColours1, &QAction::toggled, Steps, &SearchSteps::SetLevelColours);

    StepDock = new QDockWidget("Langkah", this);
    StepDock->setObjectName("StepDock");
    Steps1 = new StepPanel(*Steps, StepDock);
    StepDock->setWidget(Steps1);
    addDockWidget(Qt::RightDockWidgetArea, StepDock);
    StepDock->hide();

    // "Tampilan", before "Cari!", unless it is there already.
    for (QAction* a : menuBar()->actions())
        if (a->menu() && a->text() == "Tampilan")
            View1 = a->menu();
    if (!View1) {
        View1 = new QMenu("Tampilan", this);
        View1->setObjectName("View1");
        menuBar()->insertMenu(Search1, View1);
    }
    // Qt keeps this action's check mark in step with the dock's visibility, so show() and hide()
    // need no extra code.
    ShowStepPanel1 = StepDock->toggleViewAction();
    ShowStepPanel1->setObjectName("ShowStepPanel1");
    ShowStepPanel1->setText("Panel langkah");
    View1->addAction(ShowStepPanel1);

    // The painter learns which levels changed before the repaint is requested.
    connect(Steps, &SearchSteps::Stepped, this, [this](LevelSpan changed) {
        Painter->LevelsChanged(changed.begin(), changed.end());
        Invalidate();
        Steps1->Update();
        SteppingChanged();
    });
    connect(Steps, &SearchSteps::StateChanged, this, [this]() {
        Invalidate();
        Steps1->Update();
        SteppingChanged();
    });
    connect(Steps, &SearchSteps::Ended, StepDock, &QWidget::hide);
    SteppingChanged();
}

// The stepper is dereferenced only after stepping has proved true. At step 0, for example, going
// back is disabled while going forward depends on AtEnd().
void TMainForm::SteppingChanged()
{
    const bool stepping = Steps->Active();
    const SearchStepper* stepper = Steps->Stepper();
    StepForward1->setEnabled(stepping && !stepper->AtEnd());
    StepBack1->setEnabled(stepping && stepper->Step() > 0);
    PlayPause1->setEnabled(stepping);
    FinishSteps1->setEnabled(stepping);
}

void TMainForm::StartSteps1Click()
{
    // An empty result means stepping began; otherwise the text goes to the status bar and the
    // panel is left as it was.
    const QString missing = Steps->Start();
    if (!missing.isEmpty()) {
        SetStatusBarText(missing);
        return;
    }
    StepDock->show();
}
