// The panel of the search shown step by step (a dock of the main window):
// the step and the level, the frontier's size, how many vertices are reached,
// the frontier's first vertices, the speed, the play, step and back buttons,
// and the legend of the level colours.
#pragma once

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

    QLabel* StepText = nullptr;
    QLabel* FrontierText = nullptr;
    QLabel* ReachedText = nullptr;
    QListWidget* FrontierList = nullptr;
    QSlider* Speed = nullptr;
    QLabel* SpeedText = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* PlayButton = nullptr;
    QPushButton* ForwardButton = nullptr;
    QWidget* Legend = nullptr;
    QLabel* LegendLast = nullptr;

private:
    SearchSteps& Steps;
};
