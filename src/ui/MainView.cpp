// Cells, scrolling, resizing and painting of the main window.
#include "Main.h"

#include "canvas.h"
#include "lookandfeel.h"
#include "searchsteps.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

CellGrid TMainForm::Grid() const
{
    return ViewZoom.Grid(OriginX, OriginY);
}

CellGrid TMainForm::PaintGrid() const
{
    return ScaledGrid(Grid(), Canvas->Ratio());
}

QFont TMainForm::PaintFont() const
{
    QFont scaled = font();
    if (Canvas->Ratio() == 1)
        return scaled;
    if (scaled.pointSizeF() > 0)
        scaled.setPointSizeF(scaled.pointSizeF() * Canvas->Ratio());
    else
        scaled.setPixelSize(scaled.pixelSize() * Canvas->Ratio());
    return scaled;
}

ZNodeConnector* TMainForm::ConnectorAt(std::int32_t col, std::int32_t row) const
{
    return Doc->ConnectorAt(col, row);
}

namespace {

// The origin moves by a line step for a line step of the bar and by its page
// step for a page step; a released thumb sets it to minus the bar's
// position. When the bar follows the view (at zooms other than the actual
// size), the thumb moves the view as it is dragged and the ends of the bar
// scroll to the ends of its range, too. The origin has no bounds: it wraps
// rather than overflows at the ends of the 32-bit range.
bool ScrollOrigin(std::int32_t& origin, std::int32_t lineStep, const QScrollBar& bar, TScrollCode code,
                  int scrollPos, bool barFollows)
{
    auto add = [&origin](std::int64_t delta) {
        origin = static_cast<std::int32_t>(static_cast<std::uint32_t>(origin) + static_cast<std::uint32_t>(delta));
    };
    switch (code) {
    case TScrollCode::LineUp:
        add(lineStep);
        return true;
    case TScrollCode::LineDown:
        add(-static_cast<std::int64_t>(lineStep));
        return true;
    case TScrollCode::PageUp:
        add(bar.pageStep());
        return true;
    case TScrollCode::PageDown:
        add(-static_cast<std::int64_t>(bar.pageStep()));
        return true;
    case TScrollCode::Position:
        origin = -bar.value();
        return true;
    case TScrollCode::Track:
    case TScrollCode::Top:
    case TScrollCode::Bottom:
        if (!barFollows)
            return false;
        origin = -scrollPos;
        return true;
    default:
        return false;
    }
}

int ToBarPosition(std::int64_t v)
{
    // Either sign, so that minus a position is a position too.
    return static_cast<int>(std::clamp<std::int64_t>(v, -INT_MAX, INT_MAX));
}

}  // namespace

void TMainForm::HScrollBarScroll(TScrollCode code, int scrollPos)
{
    if (ScrollOrigin(OriginX, LineStepPixels(ViewZoom), *HScrollBar, code, scrollPos, BarsFollowView)) {
        ActualOrigin.reset();
        UpdateScrollBars();
        Invalidate();
    }
}

void TMainForm::VScrollBarScroll(TScrollCode code, int scrollPos)
{
    if (ScrollOrigin(OriginY, LineStepPixels(ViewZoom), *VScrollBar, code, scrollPos, BarsFollowView)) {
        ActualOrigin.reset();
        UpdateScrollBars();
        Invalidate();
    }
}

int TMainForm::ViewWidth() const
{
    return Canvas->width() - VScrollBar->width();
}

int TMainForm::ViewHeight() const
{
    return Canvas->height() - HScrollBar->height();
}

void TMainForm::SetActualSizeRanges()
{
    const int outerWidth = frameGeometry().width();
    const int outerHeight = frameGeometry().height();
    HScrollBar->setMinimum(-outerWidth);
    HScrollBar->setMaximum(outerWidth);
    VScrollBar->setMinimum(-outerHeight);
    VScrollBar->setMaximum(outerHeight);
}

void TMainForm::UpdateScrollBars()
{
    if (ViewZoom == ActualSize) {
        if (!BarsFollowView)
            return;
        // Back to the bars of the actual size, where they were left.
        BarsFollowView = false;
        SetActualSizeRanges();
        for (QScrollBar* bar : {HScrollBar, VScrollBar}) {
            bar->setSingleStep(1);
            bar->setPageStep(ActualSizePageStep);
        }
        HScrollBar->setValue(ActualBarPositions.x());
        VScrollBar->setValue(ActualBarPositions.y());
        return;
    }
    if (!BarsFollowView) {
        ActualBarPositions = QPoint(HScrollBar->value(), VScrollBar->value());
        BarsFollowView = true;
    }
    const CellBox box = Doc->Graph().VertexBox();
    auto follow = [this](QScrollBar* bar, std::int32_t lo, std::int32_t hi, std::int32_t origin, int view) {
        // A thumb being dragged keeps its range under the pointer.
        if (bar->isSliderDown())
            return;
        const ScrollSpan span = ViewScrollSpan(lo, hi, ViewZoom, origin, view);
        bar->setSingleStep(LineStepPixels(ViewZoom));
        bar->setPageStep(std::max(view, 1));
        bar->setRange(ToBarPosition(span.Min), ToBarPosition(span.Max));
        bar->setValue(ToBarPosition(-std::int64_t{origin}));
    };
    follow(HScrollBar, box.ColLo, box.ColHi, OriginX, ViewWidth());
    follow(VScrollBar, box.RowLo, box.RowHi, OriginY, ViewHeight());
}

void TMainForm::WheelScroll(const QWheelEvent& event)
{
    if (event.modifiers() & Qt::ControlModifier) {
        WheelZoom(event);
        return;
    }
    // Shift turns the wheel sideways.
    QPoint delta = event.angleDelta();
    if ((event.modifiers() & Qt::ShiftModifier) && delta.x() == 0)
        delta = QPoint(delta.y(), 0);
    // A notch is 120; finer wheels add up to notches.
    WheelRest += delta;
    auto notches = [](int& rest) {
        const int n = rest / QWheelEvent::DefaultDeltasPerStep;
        rest -= n * QWheelEvent::DefaultDeltasPerStep;
        return n;
    };
    // Each notch is a click on an arrow of the bar: a line step of the view,
    // and the thumb moves with it. Turned away from the user (up or left),
    // the wheel steps towards the start.
    for (auto [bar, n] : {std::pair{HScrollBar, notches(WheelRest.rx())}, std::pair{VScrollBar, notches(WheelRest.ry())}})
        for (int i = 0; i < std::abs(n); ++i)
            bar->triggerAction(n > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
}

void TMainForm::FormResize()
{
    if (!BarsFollowView)
        SetActualSizeRanges();

    // The bars lie over the right and bottom of the client area.
    constexpr int thickness = 13;
    const int w = Canvas->width();
    const int h = Canvas->height();
    VScrollBar->setGeometry(w - thickness, 0, thickness, h);
    HScrollBar->setGeometry(0, h - thickness, w, thickness);
    HScrollBar->resize(HScrollBar->width() - VScrollBar->width(), thickness);
    UpdateScrollBars();
}

void TMainForm::Invalidate()
{
    Canvas->RepaintAll();
}

void TMainForm::FormPaint(QImage& image)
{
    Painter->SetSearchView(Steps->View());
    Painter->Paint(image, image.rect(), PaintGrid(), Cell{CursorCol, CursorRow}, LintaraPaintColors(palette()),
                   PaintFont());
}

void TMainForm::DrawCursorCell()
{
    Canvas->Flush(GraphPainter::DrawFocusRect(Canvas->Image(), PaintGrid(), Cell{CursorCol, CursorRow}));
}

void TMainForm::DrawConnector(ZNodeConnector* cn)
{
    Canvas->Flush(Painter->DrawConnector(Canvas->Image(), *cn, PaintGrid(), LintaraPaintColors(palette())));
}

void TMainForm::LabelsChanged()
{
    Painter->InvalidateLabels();
}
