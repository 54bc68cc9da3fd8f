// Quicker editing: the keys of the view (Delete, Ctrl+arrows, the
// context-menu key, arrows and Page Up/Down to scroll) and double clicks.
// Every edit goes through the document as one undoable step.
#include "Main.h"

#include "Application.h"
#include "canvas.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <functional>

void TMainForm::CreateViewKeys()
{
    // The keys belong to the client area and its children: the name editor
    // takes the keys it uses itself first.
    Canvas->setFocusPolicy(Qt::StrongFocus);
    auto key = [this](const char* name, QKeySequence shortcut, std::function<void()> run) {
        auto* action = new QAction(Canvas);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [run]() { RunHandler(run); });
        Canvas->addAction(action);
    };
    key("DeleteKey", QKeySequence(Qt::Key_Delete), [this]() { DeleteKey(); });
    key("CursorLeft", QKeySequence(Qt::CTRL | Qt::Key_Left), [this]() { MoveCursorCell(-1, 0); });
    key("CursorRight", QKeySequence(Qt::CTRL | Qt::Key_Right), [this]() { MoveCursorCell(1, 0); });
    key("CursorUp", QKeySequence(Qt::CTRL | Qt::Key_Up), [this]() { MoveCursorCell(0, -1); });
    key("CursorDown", QKeySequence(Qt::CTRL | Qt::Key_Down), [this]() { MoveCursorCell(0, 1); });
    key("PopupKey", QKeySequence(Qt::Key_Menu), [this]() { PopupForCursorCell(); });
    // Arrows and Page Up/Down are the scroll bars' arrows and troughs.
    const struct {
        const char* Name;
        Qt::Key Key;
        bool Horizontal;
        QAbstractSlider::SliderAction Action;
    } scrolls[] = {
        {"ScrollLeft", Qt::Key_Left, true, QAbstractSlider::SliderSingleStepSub},
        {"ScrollRight", Qt::Key_Right, true, QAbstractSlider::SliderSingleStepAdd},
        {"ScrollUp", Qt::Key_Up, false, QAbstractSlider::SliderSingleStepSub},
        {"ScrollDown", Qt::Key_Down, false, QAbstractSlider::SliderSingleStepAdd},
        {"PageUpKey", Qt::Key_PageUp, false, QAbstractSlider::SliderPageStepSub},
        {"PageDownKey", Qt::Key_PageDown, false, QAbstractSlider::SliderPageStepAdd},
    };
    for (const auto& s : scrolls) {
        const bool horizontal = s.Horizontal;
        const QAbstractSlider::SliderAction action = s.Action;
        key(s.Name, QKeySequence(s.Key), [this, horizontal, action]() {
            (horizontal ? HScrollBar : VScrollBar)->triggerAction(action);
        });
    }
}

void TMainForm::FormDoubleClick(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton || MouseMode != Idle || NameEdit->isVisible()) {
        FormMouseDown(button, x, y);
        return;
    }
    SetCursorCell(PickCell(x, y));
    // An empty cell is one that the popup would offer "Tambah verteks" for.
    if (Doc->NodeAt(CursorCol, CursorRow))
        PpSetNameClick();
    else if (!ConnectorAt(CursorCol, CursorRow))
        PopupAddNodeClick();
}

void TMainForm::ShiftPress(int x, int y)
{
    const Cell cell = PickCell(x, y);
    if (MouseMode != Idle || NameEdit->isVisible() || !Doc->NodeAt(cell.Col, cell.Row)) {
        FormMouseDown(Qt::LeftButton, x, y);
        return;
    }
    SetCursorCell(cell);
    PopupConnectNodeClick();
    ShiftConnecting = true;
}

void TMainForm::ShiftRelease(int x, int y)
{
    ShiftConnecting = false;
    // Released on the vertex it was pressed on, the connection goes on as
    // from the popup; released anywhere else, it ends there as a left press
    // would end it: with an edge to the vertex under the pointer, or none.
    if (MouseMode == Connecting && Node1 && PickCell(x, y) != Cell{Node1->X, Node1->Y})
        FormMouseDown(Qt::LeftButton, x, y);
}

void TMainForm::DeleteKey()
{
    if (MouseMode != Idle)
        return;
    if (ZNodeConnector* e = Doc->SelectedConnector())
        Doc->DeleteConnector(e);
    else
        CmDelete();
}

void TMainForm::MoveCursorCell(int dCol, int dRow)
{
    auto moved = [](std::int32_t v, int d) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{v} + d, INT32_MIN, INT32_MAX));
    };
    SetCursorCell(Cell{moved(CursorCol, dCol), moved(CursorRow, dRow)});
}

void TMainForm::SetCursorCell(Cell cell)
{
    DrawCursorCell();
    CursorCol = cell.Col;
    CursorRow = cell.Row;
    DrawCursorCell();
}

void TMainForm::PopupForCursorCell()
{
    const PixelPoint centre = Grid().CellCentre(CursorCol, CursorRow);
    FormMouseDown(Qt::RightButton, static_cast<int>(centre.X), static_cast<int>(centre.Y));
}
