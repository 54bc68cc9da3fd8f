// The document commands: New, Open, Save, Save As, the unsaved-changes
// question, and closing the window.
#include "Main.h"

#include "Application.h"
#include "Utilfuncs.h"
#include "atomicfile.h"
#include "check.h"
#include "graphfile.h"

#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>

void TMainForm::ShowReadMessage(const std::string& text)
{
    Dialogs().ErrorBox(this, QString::fromUtf8(text.data(), static_cast<int>(text.size())), windowTitle());
}

bool TMainForm::QuerySaveChanges()
{
    if (!Modified)
        return true;
    switch (Dialogs().QuestionBox(this, QString::fromStdString(LoadStr(1)), windowTitle())) {
    case Answer::Cancel:
        return false;
    case Answer::Yes:
        // Cancelling the save dialog cancels the whole command: the changes
        // are not thrown away unsaved.
        return Save1Click();
    case Answer::No:
        break;
    }
    return true;
}

void TMainForm::LoadFromFile(const QString& name)
{
    FileStream stream(QFile::encodeName(name).toStdString(), FileStream::Mode::Read);
    ReadGraph(Graph, stream, [this](const std::string& text) { ShowReadMessage(text); });
    LabelsChanged();
}

void TMainForm::SaveToFile(const QString& name)
{
    WriteFileAtomically(QFile::encodeName(name).toStdString(), [this](TStream& out) { WriteGraph(Graph, out); });
    Modified = false;
}

void TMainForm::New1Click()
{
    if (!QuerySaveChanges())
        return;
    ClearGraph();
    Modified = false;
    FileName.clear();
    SetStatusBarText(QString());
    NameEditTarget = nullptr;
    Invalidate();
}

void TMainForm::Open1Click()
{
    if (!QuerySaveChanges())
        return;
    const QString chosen = Dialogs().OpenFileName(this, OpenDialog1);
    if (chosen.isEmpty())
        return;
    ClearGraph();
    NameEditTarget = nullptr;
    FileName = chosen;
    try {
        LoadFromFile(FileName);
    } catch (...) {
        // The graph is already cleared: show that before reporting.
        Invalidate();
        throw;
    }
    SetStatusBarText(FileName);
    Invalidate();
    Modified = false;
}

bool TMainForm::Save1Click()
{
    if (FileName.isEmpty())
        SaveAs1Click();
    if (FileName.isEmpty())
        return false;
    SaveToFile(FileName);
    return true;
}

void TMainForm::SaveAs1Click()
{
    const QString chosen = Dialogs().SaveFileName(this, SaveDialog1);
    if (chosen.isEmpty())
        return;
    FileName = chosen;
    LINTARA_ASSERT(!FileName.isEmpty());
    SetStatusBarText(FileName);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Closing by any means asks before unsaved changes are lost; a save that
    // is cancelled or fails keeps the window open.
    event->ignore();
    try {
        if (!QuerySaveChanges())
            return;
    } catch (const std::exception& error) {
        ShowApplicationError(QString::fromLocal8Bit(error.what()));
        return;
    }
    event->accept();
}
