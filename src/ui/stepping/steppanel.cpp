#include "steppanel.h"

#include "node.h"
#include "searchsteps.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

namespace {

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
        for (int i = 0; i <= stops; ++i)
            gradient.setColorAt(double(i) / stops, QColor::fromRgb(LevelColour(1 + i, stops + 1)));
        painter.fillRect(rect(), gradient);
    }
};

QString VertexText(const ZNode& v)
{
    if (v.GetName())
        return QString::fromUtf8(v.NameBytes().data(), static_cast<qsizetype>(v.NameBytes().size()));
    return QStringLiteral("(%1, %2)").arg(v.X).arg(v.Y);
}

}  // namespace

StepPanel::StepPanel(SearchSteps& steps, QWidget* parent) : QWidget(parent), Steps(steps)
{
    setObjectName("StepPanel");
    auto* layout = new QVBoxLayout(this);
    auto* counts = new QFormLayout;
    StepText = new QLabel(this);
    FrontierText = new QLabel(this);
    ReachedText = new QLabel(this);
    counts->addRow(tr("Langkah:"), StepText);
    counts->addRow(tr("Garis depan:"), FrontierText);
    counts->addRow(tr("Tercapai:"), ReachedText);
    layout->addLayout(counts);

    FrontierList = new QListWidget(this);
    FrontierList->setObjectName("FrontierList");
    FrontierList->setUniformItemSizes(true);
    layout->addWidget(FrontierList, 1);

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

    connect(Speed, &QSlider::valueChanged, &Steps, &SearchSteps::SetSpeed);
    connect(BackButton, &QPushButton::clicked, &Steps, &SearchSteps::Back);
    connect(PlayButton, &QPushButton::clicked, &Steps, &SearchSteps::TogglePlay);
    connect(ForwardButton, &QPushButton::clicked, &Steps, &SearchSteps::Forward);
    Update();
}

void StepPanel::Update()
{
    const SearchStepper* stepper = Steps.Stepper();
    const bool stepping = Steps.Active();
    SpeedText->setText(tr("%1 langkah/detik").arg(Steps.Speed()));
    PlayButton->setText(Steps.Playing() ? tr("Jeda") : tr("Putar"));
    for (QPushButton* b : {BackButton, PlayButton, ForwardButton})
        b->setEnabled(stepping);
    if (stepping) {
        BackButton->setEnabled(stepper->Step() > 0);
        ForwardButton->setEnabled(!stepper->AtEnd());
    }
    Legend->setVisible(stepper && Steps.LevelColours());
    FrontierList->clear();
    if (!stepper) {
        StepText->setText("-");
        FrontierText->setText("-");
        ReachedText->setText("-");
        return;
    }
    const SearchLevels& levels = stepper->Levels();
    const std::int32_t step = stepper->Step();
    LegendLast->setText(QString::number(levels.Count()));
    StepText->setText(tr("%1 dari %2, tingkat %3").arg(step).arg(stepper->LastStep()).arg(step + 1));
    const LevelSpan frontier = levels.Level(stepper->FrontierLevel());
    FrontierText->setText(tr("%n verteks", nullptr, static_cast<int>(frontier.size())));
    ReachedText->setText(tr("%n verteks", nullptr, static_cast<int>(levels.ReachedBy(step).size())));
    const std::size_t listed = std::min<std::size_t>(frontier.size(), ListedVertices);
    for (std::size_t i = 0; i < listed; ++i)
        FrontierList->addItem(VertexText(*frontier[i]));
}
