#include "searchsteps.h"

#include "graphdocument.h"

#include <QScopedValueRollback>

#include <algorithm>

SearchSteps::SearchSteps(GraphDocument& document, QObject* parent) : QObject(parent), Document(document)
{
    Timer.setInterval(1000 / StepsPerSecond);
    connect(&Timer, &QTimer::timeout, this, [this]() {
        Forward();
        if (!Steps || Steps->AtEnd()) {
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
    {
        const QScopedValueRollback<bool> own(OwnChange, true);
        Steps = Document.StepSearch();
    }
    Stepping = Steps != nullptr;
    emit StateChanged();
    return QString();
}

void SearchSteps::GoTo(std::int32_t step)
{
    if (!Stepping)
        return;
    const std::int32_t from = Steps->Step();
    Steps->GoTo(step);
    if (Steps->Step() != from)
        emit Stepped(Steps->Levels().ChangedBetween(from, Steps->Step()));
}

void SearchSteps::Forward()
{
    if (Stepping)
        GoTo(Steps->Step() + 1);
}

void SearchSteps::Back()
{
    if (Stepping)
        GoTo(Steps->Step() - 1);
}

void SearchSteps::TogglePlay()
{
    if (!Stepping)
        return;
    if (Timer.isActive()) {
        Timer.stop();
    } else {
        if (Steps->AtEnd())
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
    GoTo(Steps->LastStep());
    Stepping = false;
    if (!Look.AllPaths && !Look.LevelColours)
        Steps.reset();
    emit StateChanged();
    emit Ended();
}

void SearchSteps::Searched()
{
    Drop();
    if (Look.AllPaths || Look.LevelColours)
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
    if (on && !Steps && Document.StartNode() && Document.StartNode()->Tag == 1)
        KeepLevels();
    emit StateChanged();
}

void SearchSteps::SetLevelColours(bool on)
{
    Look.LevelColours = on;
    if (on && !Steps && Document.StartNode() && Document.StartNode()->Tag == 1)
        KeepLevels();
    emit StateChanged();
}

SearchView SearchSteps::View() const
{
    if (!Steps)
        return SearchView{};
    SearchLook look = Look;
    look.Frontier = Stepping;
    return StepView(*Steps, look);
}

void SearchSteps::Drop()
{
    Timer.stop();
    Steps.reset();
    Stepping = false;
}

void SearchSteps::DocumentChanged()
{
    if (OwnChange || !Steps)
        return;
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
