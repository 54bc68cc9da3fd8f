/*
 * Builds the dock's widgets once and then refreshes them from the SearchSteps object it was given.
 * The slider and the buttons call that object's slots directly, but none of its signals is
 * connected here, so the panel changes only when Update() is called. Update() fills the labels,
 * has the frontier listed and lights the pseudocode line. The panel itself remembers just which
 * search's pseudocode is listed and which row is lit; those two must change together, because a
 * row number means nothing once the rows are replaced.
 */
#include "steppanel.h"

#include "algorithmtexts.h"
#include "node.h"
#include "searchsteps.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>

namespace {

// The pseudocode: as high as all its lines; it asks for no more width than
// the rest of the panel, so that the dock leaves the canvas its room in a
// small window, and scrolls sideways until the user widens the dock.
class PseudocodeView : public QListWidget {
public:
    using QListWidget::QListWidget;
    static constexpr int MostWidth = 240;
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        // The rows are uniform, so the first one's height stands for all. An empty list is handled
        // apart, since sizeHintForRow(0) gives -1 there.
        const int rows = count() == 0 ? 0 : sizeHintForRow(0) * count();
        const int width = sizeHintForColumn(0) + frame + 4;
        // A text wider than the limit brings a sideways scroll bar, whose height is added so that
        // it does not cover the last line. With a text 300 wide and a frame of 1, width is 306:
        // the hint is then 240 wide and one bar higher.
        const int bar = width > MostWidth ? horizontalScrollBar()->sizeHint().height() : 0;
        return QSize(std::min(width, MostWidth), rows + frame + 4 + bar);
    }
    // The least height equals the wanted height, so a layout may narrow the list down to 120 but
    // not cut off lines.
    QSize minimumSizeHint() const override { return QSize(120, sizeHint().height()); }
};

// The colours of the levels from the first to the last, left to right.
class LegendBar : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return QSize(160, 12); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), 0);
        constexpr int stops = 10;
        // Eleven stops spread over the width: i = 0 asks for LevelColour(1, 11) at the left edge,
        // i = 5 for LevelColour(6, 11) in the middle. The bar looks the same for any number of
        // levels; only the number at its right end changes.
        for (int i = 0; i <= stops; ++i)
            gradient.setColorAt(double(i) / stops, QColor::fromRgb(LevelColour(1 + i, stops + 1)));
        painter.fillRect(rect(), gradient);
    }
};

QString VertexText(const ZNode& v)
{
    // The byte count is passed along, so the conversion does not depend on a closing zero. A
    // vertex without a name shows its cell instead, as in "(3, 7)".
    if (v.GetName())
        return QString::fromUtf8(v.NameBytes().data(), static_cast<qsizetype>(v.NameBytes().size()));
    return QStringLiteral("(%1, %2)").arg(v.X).arg(v.Y);
}

// A frontier item: the vertex, and in a priority queue its key (for A*, the
// distance so far plus the straight distance to FINISH).
QString ItemText(Algorithm a, const FrontierItem& item)
{
    const QString vertex = VertexText(*item.Node);
    if (a == Algorithm::Dijkstra)
        return QStringLiteral("%1   [%2]").arg(vertex).arg(item.Key, 0, 'f', 1);
    // The last number is not stored in the item but worked out as key minus distance: key 12.5 and
    // distance 8.0 give "[12.5 = 8.0 + 4.5]".
    if (a == Algorithm::AStar)
        return QStringLiteral("%1   [%2 = %3 + %4]")
            .arg(vertex)
            .arg(item.Key, 0, 'f', 1)
            .arg(item.Distance, 0, 'f', 1)
            .arg(item.Key - item.Distance, 0, 'f', 1);
    return vertex;
}

// The colour of the lit pseudocode line.
const QColor LitBackground(255, 224, 130);

}  // namespace

// The panel keeps a reference to steps, which must therefore outlive it.
StepPanel::StepPanel(SearchSteps& steps, QWidget* parent) : QWidget(parent), Steps(steps)
{
    setObjectName("StepPanel");
    auto* layout = new QVBoxLayout(this);
    AlgorithmText = new QLabel(this);
    AlgorithmText->setObjectName("AlgorithmText");
    QFont bold = AlgorithmText->font();
    bold.setBold(true);
    AlgorithmText->setFont(bold);
    layout->addWidget(AlgorithmText);
    auto* counts = new QFormLayout;
    StepText = new QLabel(this);
    FrontierText = new QLabel(this);
    ReachedLabel = new QLabel(this);
    ReachedText = new QLabel(this);
    counts->addRow(tr("Langkah:"), StepText);
    counts->addRow(tr("Garis depan:"), FrontierText);
    counts->addRow(ReachedLabel, ReachedText);
    layout->addLayout(counts);

    FrontierCaptionText = new QLabel(this);
    FrontierCaptionText->setObjectName("FrontierCaption");
    layout->addWidget(FrontierCaptionText);
    FrontierList = new QListWidget(this);
    FrontierList->setObjectName("FrontierList");
    FrontierList->setUniformItemSizes(true);
    // The stretch of 1 gives the spare height of the dock to this list.
    layout->addWidget(FrontierList, 1);

    layout->addWidget(new QLabel(tr("Pseudokode:"), this));
    PseudocodeList = new PseudocodeView(this);
    PseudocodeList->setObjectName("PseudocodeList");
    PseudocodeList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    PseudocodeList->setSelectionMode(QAbstractItemView::NoSelection);
    PseudocodeList->setFocusPolicy(Qt::NoFocus);
    PseudocodeList->setUniformItemSizes(true);
    PseudocodeList->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    layout->addWidget(PseudocodeList);
    // Needs PseudocodeList to exist already. It also sets Listed, so the Update() at the end does
    // not fill the list a second time.
    ShowPseudocode(Steps.Chosen());

    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(new QLabel(tr("Kecepatan"), this));
    Speed = new QSlider(Qt::Horizontal, this);
    Speed->setObjectName("Speed");
    Speed->setRange(SearchSteps::SlowestSpeed, SearchSteps::FastestSpeed);
    Speed->setValue(Steps.Speed());
    speedRow->addWidget(Speed, 1);
    SpeedText = new QLabel(this);
    speedRow->addWidget(SpeedText);
    layout->addLayout(speedRow);

    auto* buttons = new QHBoxLayout;
    BackButton = new QPushButton(tr("Mundur"), this);
    PlayButton = new QPushButton(this);
    ForwardButton = new QPushButton(tr("Maju"), this);
    for (QPushButton* b : {BackButton, PlayButton, ForwardButton}) {
        // Without a focus policy a click leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    Legend = new QWidget(this);
    auto* legendRow = new QHBoxLayout(Legend);
    legendRow->setContentsMargins(0, 0, 0, 0);
    legendRow->addWidget(new QLabel("1", Legend));
    legendRow->addWidget(new LegendBar(Legend), 1);
    LegendLast = new QLabel(Legend);
    legendRow->addWidget(LegendLast);
    layout->addWidget(Legend);

    // Connected only now that the slider has its value: setRange() already moves a new slider from
    // 0 to 1, and with the connection in place that would set the speed to 1 before setValue()
    // reads it.
    connect(Speed, &QSlider::valueChanged, &Steps, &SearchSteps::SetSpeed);
    connect(BackButton, &QPushButton::clicked, &Steps, &SearchSteps::Back);
    connect(PlayButton, &QPushButton::clicked, &Steps, &SearchSteps::TogglePlay);
    connect(ForwardButton, &QPushButton::clicked, &Steps, &SearchSteps::Forward);
    Update();
}

void StepPanel::Update()
{
    const bool stepping = Steps.Active();
    const Algorithm algorithm = Steps.Chosen();
    SpeedText->setText(tr("%1 langkah/detik").arg(Steps.Speed()));
    PlayButton->setText(Steps.Playing() ? tr("Jeda") : tr("Putar"));
    for (QPushButton* b : {BackButton, PlayButton, ForwardButton})
        b->setEnabled(stepping);
    // Narrows what the loop allowed: no step back from step 0, none forward from the last. The
    // play button stays enabled at both ends.
    if (stepping) {
        BackButton->setEnabled(Steps.Step() > 0);
        ForwardButton->setEnabled(!Steps.AtEnd());
    }
    AlgorithmText->setText(AlgorithmCaption(algorithm));
    ReachedLabel->setText(algorithm == Algorithm::Bfs ? tr("Tercapai:") : tr("Ditetapkan:"));
    FrontierCaptionText->setText(FrontierCaption(algorithm));
    // The list is refilled only for another search, so that ordinary steps keep its rows and its
    // scroll position.
    if (algorithm != Listed)
        ShowPseudocode(algorithm);
    const SearchStepper* stepper = Steps.Stepper();
    Legend->setVisible(Steps.HasSteps() && Steps.LevelColours());
    FrontierList->clear();
    // This asks for steps to show, not for stepping: the levels of a finished breadth-first search
    // still fill the panel while the buttons are off. With nothing to show, return before any call
    // that needs a current step.
    if (!Steps.HasSteps()) {
        StepText->setText("-");
        FrontierText->setText("-");
        ReachedText->setText("-");
        LightLine(-1);
        return;
    }
    const std::int32_t step = Steps.Step();
    if (const AlgorithmStepper* other = Steps.OtherStepper())
        LegendLast->setText(QString::number(other->Result().Settled.size()));
    if (stepper) {
        LegendLast->setText(QString::number(stepper->Levels().Count()));
        // Steps count from 0 and levels from 1, so step 3 of 7 reads "3 dari 7, tingkat 4".
        StepText->setText(tr("%1 dari %2, tingkat %3").arg(step).arg(Steps.LastStep()).arg(step + 1));
    } else {
        StepText->setText(tr("%1 dari %2").arg(step).arg(Steps.LastStep()));
    }
    if (algorithm == Algorithm::Bidirectional)
        FrontierText->setText(tr("%1 + %2 verteks")
                                  .arg(Steps.FrontierSize(Side::Forward))
                                  .arg(Steps.FrontierSize(Side::Backward)));
    else
        FrontierText->setText(tr("%n verteks", nullptr, static_cast<int>(Steps.FrontierSize())));
    ReachedText->setText(tr("%n verteks", nullptr, static_cast<int>(Steps.Settled())));
    ListFrontier();
    LightLine(Steps.Line());
}

// Only appends rows; Update() has emptied the list before.
void StepPanel::ListFrontier()
{
    const Algorithm algorithm = Steps.Chosen();
    const bool twoSided = algorithm == Algorithm::Bidirectional;
    // A one-way search leaves the loop after the forward side and gets no heading.
    for (Side side : {Side::Forward, Side::Backward}) {
        if (side == Side::Backward && !twoSided)
            break;
        if (twoSided) {
            // The heading tells the side's full size, while the rows below stop at ListedVertices:
            // a side of 250 shows 250 in the heading and 100 rows.
            auto* heading = new QListWidgetItem(
                QStringLiteral("%1 (%2)").arg(FrontierCaption(algorithm, side)).arg(Steps.FrontierSize(side)));
            // Without flags the heading cannot be selected like a vertex row.
            heading->setFlags(Qt::NoItemFlags);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            FrontierList->addItem(heading);
        }
        for (const FrontierItem& item : Steps.Frontier(ListedVertices, side))
            FrontierList->addItem(ItemText(algorithm, item));
    }
}

void StepPanel::ShowPseudocode(Algorithm a)
{
    Listed = a;
    // clear() deletes the lit row. If Lit kept its old number, LightLine() would take the same
    // number in the new text for already lit and return early.
    Lit = -1;
    PseudocodeList->clear();
    PseudocodeList->addItems(Pseudocode(a));
    // The number of lines may differ, so the layout has to ask for the size hint again.
    PseudocodeList->updateGeometry();
}

void StepPanel::LightLine(int line)
{
    if (line == Lit)
        return;
    // Puts out the old row and lights the new one in the same pass: going from 2 to 5, row 2 fails
    // the test i == line and gets its defaults back, row 5 passes it. For -1 item() returns null,
    // which skips that half.
    for (int i : {Lit, line}) {
        QListWidgetItem* item = PseudocodeList->item(i);
        if (!item)
            continue;
        QFont font = item->font();
        font.setBold(i == line);
        item->setFont(font);
        item->setBackground(i == line ? QBrush(LitBackground) : QBrush());
        // Black text is set along with the light background, so the line stays readable under a
        // dark palette; an empty brush returns the row to the palette's colours.
        item->setForeground(i == line ? QBrush(Qt::black) : QBrush());
    }
    Lit = line;
    if (QListWidgetItem* item = PseudocodeList->item(line))
        PseudocodeList->scrollToItem(item);
}
