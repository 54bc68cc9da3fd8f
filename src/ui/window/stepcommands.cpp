// The search step by step in the main window: the menu "Langkah" right after
// "Cari!", the item of "Tampilan" that shows its panel, and the panel.
#include "mainwindow.h"

#include "searchsteps.h"
#include "steppanel.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>

// Needs m_steps, the menu actions and menuView to exist already, as it uses them without a check.
void MainWindow::createStepPanel()
{
    QAction* allPaths = action("actionAllPaths");
    allPaths->setCheckable(true);
    connect(allPaths, &QAction::toggled, m_steps, &SearchSteps::SetAllPaths);
    QAction* levelColours = action("actionLevelColours");
    levelColours->setCheckable(true);
    connect(levelColours, &QAction::toggled, m_steps, &SearchSteps::SetLevelColours);

    m_stepDock = new QDockWidget(tr("Langkah"), this);
    // QMainWindow::saveState and restoreState know a dock by its object name, so changing it loses
    // the saved place of the panel.
    m_stepDock->setObjectName("stepDock");
    m_stepPanel = new StepPanel(*m_steps, m_stepDock);
    m_stepDock->setWidget(m_stepPanel);
    addDockWidget(Qt::RightDockWidgetArea, m_stepDock);
    m_stepDock->hide();

    // The dock's own action keeps its tick right when the panel is closed or hidden by other
    // means, such as hide() when the search ends.
    QAction* showPanel = m_stepDock->toggleViewAction();
    showPanel->setObjectName("actionShowStepPanel");
    showPanel->setText(tr("Panel langkah"));
    findChild<QMenu*>("menuView")->addAction(showPanel);

    // The view repaints itself; the panel and the menu follow here.
    connect(m_steps, &SearchSteps::Stepped, this, [this]() {
        m_stepPanel->Update();
        steppingChanged();
    });
    connect(m_steps, &SearchSteps::StateChanged, this, [this]() {
        m_stepPanel->Update();
        steppingChanged();
    });
    connect(m_steps, &SearchSteps::Ended, m_stepDock, &QWidget::hide);
    // No signal has come yet, so this call gives the step actions their first state.
    steppingChanged();
}

// Asks for the end and the step number only while a search is active. At step 0 going back is off,
// and at the last step going forward is off.
void MainWindow::steppingChanged()
{
    const bool stepping = m_steps->Active();
    action("actionStepForward")->setEnabled(stepping && !m_steps->AtEnd());
    action("actionStepBack")->setEnabled(stepping && m_steps->Step() > 0);
    action("actionPlayPause")->setEnabled(stepping);
    action("actionFinishSteps")->setEnabled(stepping);
}

void MainWindow::startSteps()
{
    // Start returns the reason why it could not begin, or an empty string when it did; with a
    // reason the panel is left as it was.
    const QString missing = m_steps->Start();
    if (!missing.isEmpty()) {
        setStatusText(missing);
        return;
    }
    m_stepDock->show();
}
