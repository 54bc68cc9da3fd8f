// The search shown step by step in the window: starts a stepper on the
// document's graph, steps it forward and back, plays it at a chosen speed,
// and ends it showing the full result. Keeps the levels of the last search
// after that, for the views "Semua jalur terpendek" and "Warnai menurut
// tingkat", until the graph changes. Any change of the graph by someone else
// (an edit, a new file, "Cari!") ends stepping; an edit while stepping also
// clears the levels, which no longer belong to the graph.
#pragma once

#include "levels.h"
#include "searchview.h"
#include "stepper.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class GraphDocument;

class SearchSteps : public QObject {
    Q_OBJECT
public:
    static constexpr int SlowestSpeed = 1;   // steps a second
    static constexpr int FastestSpeed = 60;

    explicit SearchSteps(GraphDocument& document, QObject* parent = nullptr);
    ~SearchSteps() override;

    // True while stepping.
    bool Active() const { return Stepping; }
    bool Playing() const { return Timer.isActive(); }
    // The stepper while stepping or while the levels of the last search are
    // kept; none otherwise.
    const SearchStepper* Stepper() const { return Steps.get(); }

    // Starts stepping at step 0; without START or the end vertex it does
    // nothing and returns the status bar text that says which is missing.
    QString Start();
    void Forward();
    void Back();
    void TogglePlay();
    // Ends stepping at the last step: the result of "Cari!".
    void Finish();
    // After "Cari!": keeps the levels when a view needs them.
    void Searched();

    int Speed() const { return StepsPerSecond; }
    void SetSpeed(int stepsPerSecond);
    bool AllPaths() const { return Look.AllPaths; }
    bool LevelColours() const { return Look.LevelColours; }
    void SetAllPaths(bool on);
    void SetLevelColours(bool on);
    // How the painter draws the search now.
    SearchView View() const;

signals:
    // The levels of these vertices changed by a step; the view may have too.
    void Stepped(LevelSpan changed);
    // The view or the state changed without a step (start, end, play, the
    // check items, the speed).
    void StateChanged();
    // Stepping ended (by "Selesai", "Cari!" or a change of the graph).
    void Ended();

private:
    void GoTo(std::int32_t step);
    void DocumentChanged();
    void KeepLevels();
    void Drop();

    GraphDocument& Document;
    std::unique_ptr<SearchStepper> Steps;
    bool Stepping = false;
    bool OwnChange = false;  // the document is telling about our own change
    SearchLook Look;
    int StepsPerSecond = 5;
    QTimer Timer;
};
