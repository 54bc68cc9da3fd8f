// Scrolling the graph view: its scroll bars, the wheel and the keys that
// step the bars.
#include "graphview.h"

#include "Application.h"
#include "graphdocument.h"

#include <QAction>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

int ToBarPosition(std::int64_t v)
{
    // Either sign, so that minus a position is a position too.
    return static_cast<int>(std::clamp<std::int64_t>(v, -INT_MAX, INT_MAX));
}

}  // namespace

void GraphView::createScrollBars()
{
    m_hbar = new QScrollBar(Qt::Horizontal, this);
    m_hbar->setObjectName("horizontalScrollBar");
    m_vbar = new QScrollBar(Qt::Vertical, this);
    m_vbar->setObjectName("verticalScrollBar");
    for (QScrollBar* bar : {m_hbar, m_vbar}) {
        bar->setSingleStep(1);
        bar->setPageStep(ActualSizePageStep);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setCursor(Qt::ArrowCursor);
        // Its own menu ("Scroll here", "Left edge"...) would move the thumb
        // without the view; the wheel is the view's (wheelScroll).
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        bar->installEventFilter(this);
        const bool horizontal = bar == m_hbar;
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, horizontal](int action) {
            static const struct {
                int Action;
                Scroll Code;
            } codes[] = {
                {QAbstractSlider::SliderSingleStepSub, Scroll::LineUp},
                {QAbstractSlider::SliderSingleStepAdd, Scroll::LineDown},
                {QAbstractSlider::SliderPageStepSub, Scroll::PageUp},
                {QAbstractSlider::SliderPageStepAdd, Scroll::PageDown},
                {QAbstractSlider::SliderToMinimum, Scroll::Top},
                {QAbstractSlider::SliderToMaximum, Scroll::Bottom},
                {QAbstractSlider::SliderMove, Scroll::Track},
            };
            for (const auto& c : codes)
                if (c.Action == action)
                    RunHandler([&]() { scrollBy(horizontal, c.Code, bar->sliderPosition()); });
        });
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, bar, horizontal]() {
            RunHandler([&]() { scrollBy(horizontal, Scroll::Position, bar->sliderPosition()); });
        });
    }

    // Arrows and Page Up/Down are the scroll bars' arrows and troughs.
    const struct {
        const char* Name;
        Qt::Key Key;
        bool Horizontal;
        QAbstractSlider::SliderAction Action;
    } keys[] = {
        {"scrollLeftKey", Qt::Key_Left, true, QAbstractSlider::SliderSingleStepSub},
        {"scrollRightKey", Qt::Key_Right, true, QAbstractSlider::SliderSingleStepAdd},
        {"scrollUpKey", Qt::Key_Up, false, QAbstractSlider::SliderSingleStepSub},
        {"scrollDownKey", Qt::Key_Down, false, QAbstractSlider::SliderSingleStepAdd},
        {"pageUpKey", Qt::Key_PageUp, false, QAbstractSlider::SliderPageStepSub},
        {"pageDownKey", Qt::Key_PageDown, false, QAbstractSlider::SliderPageStepAdd},
    };
    for (const auto& k : keys) {
        auto* action = new QAction(this);
        action->setObjectName(k.Name);
        action->setShortcut(QKeySequence(k.Key));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QScrollBar* bar = k.Horizontal ? m_hbar : m_vbar;
        const QAbstractSlider::SliderAction step = k.Action;
        connect(action, &QAction::triggered, bar, [bar, step]() { bar->triggerAction(step); });
        addAction(action);
    }
}

// The origin moves by a line step for a line step of the bar and by its page
// step for a page step; a released thumb sets it to minus the bar's
// position. When the bar follows the view (at zooms other than the actual
// size), the thumb moves the view as it is dragged and the ends of the bar
// scroll to the ends of its range, too. The origin has no bounds: it wraps
// rather than overflows at the ends of the 32-bit range.
void GraphView::scrollBy(bool horizontal, Scroll code, int position)
{
    std::int32_t& origin = horizontal ? m_originX : m_originY;
    const QScrollBar& bar = horizontal ? *m_hbar : *m_vbar;
    const std::int32_t lineStep = LineStepPixels(m_zoom);
    auto add = [&origin](std::int64_t delta) {
        origin = static_cast<std::int32_t>(static_cast<std::uint32_t>(origin) + static_cast<std::uint32_t>(delta));
    };
    switch (code) {
    case Scroll::LineUp:
        add(lineStep);
        break;
    case Scroll::LineDown:
        add(-static_cast<std::int64_t>(lineStep));
        break;
    case Scroll::PageUp:
        add(bar.pageStep());
        break;
    case Scroll::PageDown:
        add(-static_cast<std::int64_t>(bar.pageStep()));
        break;
    case Scroll::Position:
        origin = -bar.value();
        break;
    case Scroll::Track:
    case Scroll::Top:
    case Scroll::Bottom:
        if (!m_barsFollowView)
            return;
        origin = -position;
        break;
    }
    m_actualOrigin.reset();
    m_fitted = false;
    updateScrollBars();
    placeNameEditor();
    repaintAll();
}

int GraphView::viewWidth() const
{
    return width() - m_vbar->width();
}

int GraphView::viewHeight() const
{
    return height() - m_hbar->height();
}

void GraphView::setActualSizeRanges()
{
    // The window's outer size either way.
    const int outerWidth = window()->frameGeometry().width();
    const int outerHeight = window()->frameGeometry().height();
    m_hbar->setMinimum(-outerWidth);
    m_hbar->setMaximum(outerWidth);
    m_vbar->setMinimum(-outerHeight);
    m_vbar->setMaximum(outerHeight);
}

void GraphView::placeScrollBars()
{
    if (!m_barsFollowView)
        setActualSizeRanges();
    // The bars lie over the right and bottom of the view.
    constexpr int thickness = 13;
    m_vbar->setGeometry(width() - thickness, 0, thickness, height());
    m_hbar->setGeometry(0, height() - thickness, width() - thickness, thickness);
    updateScrollBars();
}

// At the actual size the bars keep a fixed range around the window and a
// position of their own; at every other zoom they span the vertices' box and
// the view, and their thumbs follow the view.
void GraphView::updateScrollBars()
{
    if (m_zoom == ActualSize) {
        if (!m_barsFollowView)
            return;
        // Back to the bars of the actual size, where they were left.
        m_barsFollowView = false;
        setActualSizeRanges();
        for (QScrollBar* bar : {m_hbar, m_vbar}) {
            bar->setSingleStep(1);
            bar->setPageStep(ActualSizePageStep);
        }
        m_hbar->setValue(m_actualBarPositions.x());
        m_vbar->setValue(m_actualBarPositions.y());
        return;
    }
    if (!m_barsFollowView) {
        m_actualBarPositions = QPoint(m_hbar->value(), m_vbar->value());
        m_barsFollowView = true;
    }
    const CellBox box = m_document.Graph().VertexBox();
    auto follow = [this](QScrollBar* bar, std::int32_t lo, std::int32_t hi, std::int32_t origin, int view) {
        // A thumb being dragged keeps its range under the pointer.
        if (bar->isSliderDown())
            return;
        const ScrollSpan span = ViewScrollSpan(lo, hi, m_zoom, origin, view);
        bar->setSingleStep(LineStepPixels(m_zoom));
        bar->setPageStep(std::max(view, 1));
        bar->setRange(ToBarPosition(span.Min), ToBarPosition(span.Max));
        bar->setValue(ToBarPosition(-std::int64_t{origin}));
    };
    follow(m_hbar, box.ColLo, box.ColHi, m_originX, viewWidth());
    follow(m_vbar, box.RowLo, box.RowHi, m_originY, viewHeight());
}

void GraphView::wheelScroll(const QWheelEvent& event)
{
    if (event.modifiers() & Qt::ControlModifier) {
        wheelZoom(event);
        return;
    }
    // Shift turns the wheel sideways.
    QPoint delta = event.angleDelta();
    if ((event.modifiers() & Qt::ShiftModifier) && delta.x() == 0)
        delta = QPoint(delta.y(), 0);
    // A notch is 120; finer wheels add up to notches.
    m_wheelRest += delta;
    auto notches = [](int& rest) {
        const int n = rest / QWheelEvent::DefaultDeltasPerStep;
        rest -= n * QWheelEvent::DefaultDeltasPerStep;
        return n;
    };
    // Each notch is a click on an arrow of the bar: a line step of the view,
    // and the thumb moves with it. Turned away from the user (up or left),
    // the wheel steps towards the start.
    for (auto [bar, n] : {std::pair{m_hbar, notches(m_wheelRest.rx())}, std::pair{m_vbar, notches(m_wheelRest.ry())}})
        for (int i = 0; i < std::abs(n); ++i)
            bar->triggerAction(n > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
}

bool GraphView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && (watched == this || watched == m_hbar || watched == m_vbar)) {
        RunHandler([&]() { wheelScroll(*static_cast<QWheelEvent*>(event)); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
