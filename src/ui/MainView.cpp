// Cells, scrolling, resizing and painting of the main window.
#include "Main.h"

#include "canvas.h"
#include "lookandfeel.h"
#include "searchsteps.h"

#include <QScrollBar>
#include <QWheelEvent>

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

// The origin moves by a cell for a line step and by LargeChange for a page
// step; a released thumb sets it to minus the bar's position. The origin has
// no bounds: it wraps rather than overflows at the ends of the 32-bit range.
bool ScrollOrigin(std::int32_t& origin, std::int32_t cellSize, const QScrollBar& bar, TScrollCode code)
{
    auto add = [&origin](std::int64_t delta) {
        origin = static_cast<std::int32_t>(static_cast<std::uint32_t>(origin) + static_cast<std::uint32_t>(delta));
    };
    switch (code) {
    case TScrollCode::LineUp:
        add(cellSize);
        return true;
    case TScrollCode::LineDown:
        add(-static_cast<std::int64_t>(cellSize));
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
    default:
        return false;
    }
}

}  // namespace

void TMainForm::HScrollBarScroll(TScrollCode code, int /*scrollPos*/)
{
    if (ScrollOrigin(OriginX, ViewZoom.Pixels, *HScrollBar, code)) {
        ActualOrigin.reset();
        Invalidate();
    }
}

void TMainForm::VScrollBarScroll(TScrollCode code, int /*scrollPos*/)
{
    if (ScrollOrigin(OriginY, ViewZoom.Pixels, *VScrollBar, code)) {
        ActualOrigin.reset();
        Invalidate();
    }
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
    const int outerWidth = frameGeometry().width();
    const int outerHeight = frameGeometry().height();
    HScrollBar->setMinimum(-outerWidth);
    HScrollBar->setMaximum(outerWidth);
    VScrollBar->setMinimum(-outerHeight);
    VScrollBar->setMaximum(outerHeight);

    // The bars lie over the right and bottom of the client area.
    constexpr int thickness = 13;
    const int w = Canvas->width();
    const int h = Canvas->height();
    VScrollBar->setGeometry(w - thickness, 0, thickness, h);
    HScrollBar->setGeometry(0, h - thickness, w, thickness);
    HScrollBar->resize(HScrollBar->width() - VScrollBar->width(), thickness);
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
