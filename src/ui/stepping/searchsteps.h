// The search shown step by step in the window: starts a stepper of the
// chosen search (menu "Algoritme") on the document's graph, steps it forward
// and back, plays it at a chosen speed, and ends it showing the full result.
// Breadth-first search steps a level at a time (SearchStepper), the other
// searches a vertex or an edge at a time (AlgorithmStepper).
// Keeps the levels of a breadth-first search after that, for the views
// "Semua jalur terpendek" and "Warnai menurut tingkat", until the graph
// changes. Any change of the graph by someone else (an edit, a new file,
// "Cari!") ends stepping; an edit while stepping also clears the levels,
// which no longer belong to the graph.
#pragma once

#include "algorithms.h"
#include "levels.h"
#include "searchview.h"
#include "stepper.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class GraphDocument;

class SearchSteps : public QObject {
    Q_OBJECT
public:
    static constexpr int SlowestSpeed = 1;   // steps a second
    static constexpr int FastestSpeed = 60;

    explicit SearchSteps(GraphDocument& document, QObject* parent = nullptr);
    ~SearchSteps() override;

    // The search that "Cari!" and stepping run; breadth-first at first.
    Algorithm Chosen() const { return Choice; }
    // Chooses the search; stepping starts again with it from its first step.
    void Choose(Algorithm a);

    // True while stepping.
    bool Active() const { return Stepping; }
    bool Playing() const { return Timer.isActive(); }
    // The stepper while stepping or while the levels of the last search are
    // kept; none otherwise.
    // For breadth-first search only.
    const SearchStepper* Stepper() const { return Steps.get(); }
    // For the other searches: the stepper while stepping, none otherwise.
    const AlgorithmStepper* OtherStepper() const { return Others.get(); }

    // --- the state of the current step, whichever search steps ---
    // False when there is no step to show.
    bool HasSteps() const { return Steps || Others; }
    std::int32_t Step() const;
    std::int32_t LastStep() const;
    bool AtEnd() const { return Step() == LastStep(); }
    // The pseudocode line (algorithms.h) the current step ran; -1 for none.
    int Line() const;
    // Vertices settled (breadth-first: reached) by the current step.
    std::size_t Settled() const;
    // The frontier's size and its first items in the order they will be taken.
    std::size_t FrontierSize(Side side = Side::Forward) const;
    std::vector<FrontierItem> Frontier(std::size_t limit, Side side = Side::Forward) const;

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
    // A breadth-first search's levels are shown without a kept stepper.
    bool LevelsShown() const;
    void Drop();
    // The stepper of the chosen search at step 0, none without the marks.
    void MakeStepper();

    GraphDocument& Document;
    Algorithm Choice = Algorithm::Bfs;
    std::unique_ptr<SearchStepper> Steps;
    std::unique_ptr<AlgorithmStepper> Others;
    bool Stepping = false;
    bool OwnChange = false;  // the document is telling about our own change
    SearchLook Look;
    int StepsPerSecond = 5;
    QTimer Timer;
};
