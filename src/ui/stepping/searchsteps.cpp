/*
 * Steps a search forwards and backwards over the document's graph, by hand or by a timer, and
 * answers what the window shows of it. Steps holds the breadth-first stepper and Others that of
 * the other searches; at most one is set, and the queries ask whichever it is. Stepping marks a
 * run in progress, while a finished stepper may stay for its labels. OwnChange is set around calls
 * that change the document from here, so that DocumentChanged does not drop the stepper because of
 * them.
 */
#include "searchsteps.h"

#include "graphdocument.h"

#include <QScopedValueRollback>

#include <algorithm>

SearchSteps::SearchSteps(GraphDocument& document, QObject* parent) : QObject(parent), Document(document)
{
    // Whole milliseconds: 3 steps a second give 333. The speed must not be 0.
    Timer.setInterval(1000 / StepsPerSecond);
    connect(&Timer, &QTimer::timeout, this, [this]() {
        Forward();
        // Asked after the step, so playing stops on reaching the last step rather than one tick
        // later.
        if (!HasSteps() || AtEnd()) {
            Timer.stop();
            emit StateChanged();
        }
    });
    connect(&Document, &GraphDocument::Changed, this, &SearchSteps::DocumentChanged);
    connect(&Document, &GraphDocument::ReferencesDropped, this, &SearchSteps::DocumentChanged);
}

SearchSteps::~SearchSteps() = default;

QString SearchSteps::Start()
{
    const bool start = Document.StartNode() != nullptr;
    const bool end = Document.EndNode() != nullptr;
    if (!start || !end) {
        return !start && !end ? tr("Langkah demi langkah perlu verteks awal (START) dan verteks akhir (FINISH).")
               : !start       ? tr("Langkah demi langkah perlu verteks awal (START).")
                              : tr("Langkah demi langkah perlu verteks akhir (FINISH).");
    }
    Timer.stop();
    MakeStepper();
    Stepping = HasSteps();
    emit StateChanged();
    return QString();
}

void SearchSteps::MakeStepper()
{
    const QScopedValueRollback<bool> own(OwnChange, true);
    Steps.reset();
    Others.reset();
    if (Choice == Algorithm::Bfs)
        Steps = Document.StepSearch();
    else
        Others = Document.StepSearch(Choice);
}

void SearchSteps::Choose(Algorithm a)
{
    if (a == Choice)
        return;
    Choice = a;
    if (Stepping) {
        Start();
        return;
    }
    // The levels or the order shown belong to the search chosen before.
    const bool shown = HasSteps() || (Document.StartNode() && Document.StartNode()->Tag != 0);
    // shown has to be read before this, since Drop takes away the stepper that HasSteps() asks
    // about.
    Drop();
    if (shown) {
        const QScopedValueRollback<bool> own(OwnChange, true);
        Document.ClearSearch();
    }
    emit StateChanged();
}

std::int32_t SearchSteps::Step() const
{
    return Steps ? Steps->Step() : Others ? Others->Step() : 0;
}

std::int32_t SearchSteps::LastStep() const
{
    return Steps ? Steps->LastStep() : Others ? Others->LastStep() : 0;
}

// Gives an index into Pseudocode(), or -1 without a stepper. For a breadth-first search whose last
// step is 4, step 0 gives 1, steps 1 to 3 give 5, and step 4 gives 7 or 8.
int SearchSteps::Line() const
{
    if (Others)
        return Others->Line();
    if (!Steps)
        return -1;
    // Breadth-first search: step 0 puts START in the queue, each further
    // step gives a level, and the last one finds the path or none.
    if (Steps->AtEnd())
        return Steps->Levels().Path().empty() ? 8 : 7;
    return Steps->Step() == 0 ? 1 : 5;
}

std::size_t SearchSteps::Settled() const
{
    if (Others)
        return Others->SettledCount();
    return Steps ? Steps->Levels().ReachedBy(Steps->Step()).size() : 0;
}

std::size_t SearchSteps::FrontierSize(Side side) const
{
    if (Others)
        return Others->FrontierSize(side);
    // Breadth-first search has a single frontier, so the other side counts as empty.
    if (!Steps || side != Side::Forward)
        return 0;
    return Steps->Levels().Level(Steps->FrontierLevel()).size();
}

std::vector<FrontierItem> SearchSteps::Frontier(std::size_t limit, Side side) const
{
    if (Others)
        return Others->Frontier(limit, side);
    std::vector<FrontierItem> items;
    if (!Steps || side != Side::Forward)
        return items;
    const LevelSpan level = Steps->Levels().Level(Steps->FrontierLevel());
    for (std::size_t i = 0; i < level.size() && i < limit; ++i)
        items.push_back(FrontierItem{level[i], 0, 0});
    return items;
}

// Emits Stepped with the changed vertices, or nothing when the stepper stayed on its step. Start
// sets Stepping only when a stepper exists, so past the first test Steps is set whenever Others is
// not.
void SearchSteps::GoTo(std::int32_t step)
{
    if (!Stepping)
        return;
    if (Others) {
        const std::int32_t from = Others->Step();
        Others->GoTo(step);
        const std::vector<ZNode*>& changed = Others->Changed();
        if (Others->Step() != from)
            emit Stepped(LevelSpan(changed.data(), changed.data() + changed.size()));
        return;
    }
    const std::int32_t from = Steps->Step();
    Steps->GoTo(step);
    if (Steps->Step() != from)
        emit Stepped(Steps->Levels().ChangedBetween(from, Steps->Step()));
}

void SearchSteps::Forward()
{
    if (Stepping)
        GoTo(Step() + 1);
}

void SearchSteps::Back()
{
    if (Stepping)
        GoTo(Step() - 1);
}

void SearchSteps::TogglePlay()
{
    if (!Stepping)
        return;
    if (Timer.isActive()) {
        Timer.stop();
    } else {
        // At the end nothing is left to play, so playing begins again from step 0.
        if (AtEnd())
            GoTo(0);
        Timer.start();
    }
    emit StateChanged();
}

void SearchSteps::Finish()
{
    if (!Stepping)
        return;
    Timer.stop();
    // Has to come before Stepping is cleared, as GoTo does nothing without it.
    GoTo(LastStep());
    Stepping = false;
    // Once the run is over, only the two level views still need the breadth-first stepper.
    if (!Look.AllPaths && !Look.LevelColours)
        Steps.reset();
    // The other searches keep their stepper: its result tells the labels.
    emit StateChanged();
    emit Ended();
}

void SearchSteps::Searched()
{
    Drop();
    if (Choice == Algorithm::Bfs && (Look.AllPaths || Look.LevelColours))
        KeepLevels();
    emit StateChanged();
}

void SearchSteps::KeepLevels()
{
    // The same search again, kept: it leaves the levels and the path as they are.
    {
        const QScopedValueRollback<bool> own(OwnChange, true);
        Steps = Document.StepSearch();
    }
    // Moved to its end, the new stepper stands at the finished search that is on show.
    if (Steps)
        Steps->GoTo(Steps->LastStep());
}

void SearchSteps::SetSpeed(int stepsPerSecond)
{
    StepsPerSecond = std::clamp(stepsPerSecond, SlowestSpeed, FastestSpeed);
    Timer.setInterval(1000 / StepsPerSecond);
    emit StateChanged();
}

void SearchSteps::SetAllPaths(bool on)
{
    Look.AllPaths = on;
    // A search shown (START on level 1) gets its levels kept.
    if (on && LevelsShown())
        KeepLevels();
    emit StateChanged();
}

void SearchSteps::SetLevelColours(bool on)
{
    Look.LevelColours = on;
    if (on && LevelsShown())
        KeepLevels();
    emit StateChanged();
}

// A START tag of 1 is the level that breadth-first search gives it. With a stepper already held
// the answer is no, which spares the callers a second search.
bool SearchSteps::LevelsShown() const
{
    return Choice == Algorithm::Bfs && !Steps && Document.StartNode() && Document.StartNode()->Tag == 1;
}

SearchView SearchSteps::View() const
{
    SearchLook look = Look;
    // A finished stepper that was kept still gives its labels, but no frontier.
    look.Frontier = Stepping;
    if (Steps)
        return StepView(*Steps, look);
    if (Others)
        return StepView(*Others, look);
    // After "Cari!": Dijkstra's and A*'s distances.
    if (const SearchRun* run = Document.LastRun())
        return RunView(*run);
    return SearchView{};
}

void SearchSteps::Drop()
{
    Timer.stop();
    Steps.reset();
    Others.reset();
    Stepping = false;
}

void SearchSteps::DocumentChanged()
{
    if (OwnChange || !HasSteps())
        return;
    // Read before Drop clears it. A search cut short has its marks cleared from the document;
    // after a finished one only the stepper goes.
    const bool wasStepping = Stepping;
    Drop();
    if (wasStepping) {
        const QScopedValueRollback<bool> own(OwnChange, true);
        Document.ClearSearch();
    }
    emit StateChanged();
    if (wasStepping)
        emit Ended();
}
