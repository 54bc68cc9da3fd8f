// The file commands: New, Open, Save, Save As, the unsaved-changes question,
// and closing the window. The document reads and writes; the window asks.
#include "Main.h"

#include "Application.h"
#include "Utilfuncs.h"
#include "check.h"
#include "formatdetect.h"
#include "gzipfile.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QFile>

#include <memory>

bool TMainForm::ShowReadMessage(const std::string& text, bool offerSkip)
{
    const QString shown = BoxText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    if (offerSkip)
        return Dialogs().ErrorBoxOfferingSkip(this, shown, Caption());
    Dialogs().ErrorBox(this, shown, Caption());
    return false;
}

bool TMainForm::QuerySaveChanges()
{
    if (!Doc->Modified())
        return true;
    switch (Dialogs().QuestionBox(this, QString::fromStdString(LoadStr(1)), Caption())) {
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

MessageHandler TMainForm::ReadMessageBoxes()
{
    // One box per bad line; from the second box of a read on, the user may
    // skip the remaining messages, and the reading goes on to the end.
    struct Shown {
        int Boxes = 0;
        bool Skipping = false;
    };
    auto shown = std::make_shared<Shown>();
    return [this, shown](const std::string& text) {
        if (!shown->Skipping)
            shown->Skipping = ShowReadMessage(text, ++shown->Boxes > 1);
    };
}

void TMainForm::LoadFromFile(const QString& name)
{
    // A file of another format comes in as imported: unsaved and without a
    // file name, so that "Simpan" asks for a .grf name instead of writing
    // .grf text over it.
    // A file that cannot be read is reported by Load, as ever.
    // So does a .grf file compressed with gzip.
    const std::string localName = QFile::encodeName(name).toStdString();
    std::optional<GraphFormat> format;
    try {
        format = DetectFormat(localName);
    } catch (const FileError&) {
    }
    if (format && (*format != GraphFormat::Grf || IsGzipFile(localName))) {
        ImportFile(name, *format);
        return;
    }
    Doc->Load(name, ReadMessageBoxes());
}

void TMainForm::SaveToFile(const QString& name)
{
    Doc->SaveToFile(name);
}

void TMainForm::New1Click()
{
    if (!QuerySaveChanges())
        return;
    Doc->New();
}

void TMainForm::Open1Click()
{
    if (!QuerySaveChanges())
        return;
    const QString chosen = Dialogs().OpenFileName(this, OpenDialog1);
    if (chosen.isEmpty())
        return;
    LoadFromFile(chosen);
}

bool TMainForm::Save1Click()
{
    if (Doc->FileName().isEmpty())
        SaveAs1Click();
    if (Doc->FileName().isEmpty())
        return false;
    SaveToFile(Doc->FileName());
    return true;
}

void TMainForm::SaveAs1Click()
{
    const QString chosen = Dialogs().SaveFileName(this, SaveDialog1);
    if (chosen.isEmpty())
        return;
    Doc->SetFileName(chosen);
    LINTARA_ASSERT(!Doc->FileName().isEmpty());
}

namespace {

// The first local file of a drag, or "".
QString DroppedFile(const QMimeData* data)
{
    if (data)
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                return url.toLocalFile();
    return QString();
}

}  // namespace

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drag is over, so that the question about unsaved
    // changes and any error box do not run inside the drag.
    QTimer::singleShot(0, this, [this, file] {
        RunHandler([&] {
            if (QuerySaveChanges())
                LoadFromFile(file);
        });
    });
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
