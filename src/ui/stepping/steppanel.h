// The panel of the search shown step by step (a dock of the main window):
// the search, the step (and the level of a breadth-first search), the
// frontier's size, how many vertices are settled, the frontier's first items
// (a queue, a stack or a priority queue with its keys; the two queues of the
// two-way search), the search's pseudocode with the line of the last step
// lit, the speed, the play, step and back buttons, and the legend of the
// level colours.
#pragma once

#include "algorithms.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class SearchSteps;

class StepPanel : public QWidget {
    Q_OBJECT
public:
    // How many vertices of the frontier the list shows.
    static constexpr int ListedVertices = 100;

    explicit StepPanel(SearchSteps& steps, QWidget* parent = nullptr);

    // Shows the state of the steps.
    void Update();
    // The pseudocode line lit, -1 for none.
    int LitLine() const { return Lit; }

    QLabel* AlgorithmText = nullptr;
    QLabel* StepText = nullptr;
    QLabel* FrontierText = nullptr;
    QLabel* ReachedLabel = nullptr;
    QLabel* ReachedText = nullptr;
    QLabel* FrontierCaptionText = nullptr;
    QListWidget* FrontierList = nullptr;
    QListWidget* PseudocodeList = nullptr;
    QSlider* Speed = nullptr;
    QLabel* SpeedText = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* PlayButton = nullptr;
    QPushButton* ForwardButton = nullptr;
    QWidget* Legend = nullptr;
    QLabel* LegendLast = nullptr;

private:
    void ShowPseudocode(Algorithm a);
    void LightLine(int line);
    void ListFrontier();

    SearchSteps& Steps;
    Algorithm Listed = Algorithm::Bfs;  // the search whose pseudocode is listed
    int Lit = -1;
};
