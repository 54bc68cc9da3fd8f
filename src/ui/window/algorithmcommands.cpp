// The menu "Algoritme" between "Cari!" and "Langkah": one radio item for each
// search (the choice that "Cari!" and the search step by step run) and
// "Bandingkan", which runs every search and shows them side by side.
#include "mainwindow.h"

#include "Application.h"
#include "algorithmtexts.h"
#include "comparedialog.h"
#include "graphdocument.h"
#include "searchsteps.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

void MainWindow::createAlgorithmMenu()
{
    auto* menu = new QMenu(tr("Al&goritme"), this);
    menu->setObjectName("menuAlgorithm");
    menuBar()->insertMenu(findChild<QMenu*>("menuSteps")->menuAction(), menu);

    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (Algorithm algorithm : AllAlgorithms) {
        auto* item = new QAction(AlgorithmCaption(algorithm), group);
        item->setObjectName(AlgorithmActionName(algorithm));
        item->setCheckable(true);
        item->setChecked(algorithm == m_steps->Chosen());
        connect(item, &QAction::triggered, this,
                [this, algorithm]() { RunHandler([this, algorithm]() { chooseAlgorithm(algorithm); }); });
        menu->addAction(item);
    }
    menu->addSeparator();
    QAction* compare = menu->addAction(tr("Bandingkan"));
    compare->setObjectName("actionCompare");
    connect(compare, &QAction::triggered, this, [this]() { RunHandler([this]() { compareAlgorithms(); }); });
}

void MainWindow::chooseAlgorithm(Algorithm algorithm)
{
    // Stepping goes on with the new search from its first step.
    m_steps->Choose(algorithm);
    findChild<QAction*>(AlgorithmActionName(algorithm))->setChecked(true);
}

void MainWindow::compareAlgorithms()
{
    const std::vector<SearchSummary> rows = m_document->CompareSearches();
    if (rows.empty()) {
        setStatusText(tr("Bandingkan perlu verteks awal (START) dan verteks akhir (FINISH)."));
        return;
    }
    if (!m_compare) {
        m_compare = new CompareDialog(this);
        connect(m_compare, &CompareDialog::ShowRequested, this, [this](Algorithm algorithm) {
            chooseAlgorithm(algorithm);
            search();
        });
    }
    m_compare->SetRows(rows, m_steps->Chosen());
    m_compare->show();
    m_compare->raise();
    m_compare->activateWindow();
}
