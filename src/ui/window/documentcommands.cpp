// The file commands: New, Open, Save, Save As, the unsaved-changes question,
// and closing the window. The document reads and writes; the window asks.
#include "mainwindow.h"

#include "Application.h"
#include "Utilfuncs.h"
#include "check.h"
#include "formatdetect.h"
#include "graphdocument.h"
#include "gzipfile.h"
#include "readmessages.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <memory>

bool MainWindow::showReadMessage(const std::string& text, bool offerSkip)
{
    const QString shown = BoxText(WindowMessage(text));
    if (offerSkip)
        return Dialogs().ErrorBoxOfferingSkip(this, shown, caption());
    Dialogs().ErrorBox(this, shown, caption());
    return false;
}

bool MainWindow::querySaveChanges()
{
    if (!m_document->Modified())
        return true;
    switch (Dialogs().QuestionBox(this, WindowMessage(LoadStr(StrNotSaved)), caption())) {
    case Answer::Cancel:
        return false;
    case Answer::Yes:
        // Cancelling the save dialog cancels the whole command: the changes
        // are not thrown away unsaved.
        return save();
    case Answer::No:
        break;
    }
    return true;
}

MessageHandler MainWindow::readMessageBoxes()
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
            shown->Skipping = showReadMessage(text, ++shown->Boxes > 1);
    };
}

void MainWindow::load(const QString& name)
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
        if (!importFile(name, *format))
            return;
    } else {
        m_document->Load(name, readMessageBoxes());
    }
    // Read, or reported line by line: a file that could not be opened at all
    // has thrown before.
    rememberFile(name);
}

void MainWindow::newFile()
{
    if (!querySaveChanges())
        return;
    m_document->New();
    showFileName();
}

void MainWindow::openFile()
{
    if (!querySaveChanges())
        return;
    const QString chosen = Dialogs().OpenFileName(this, m_openDialog);
    if (chosen.isEmpty())
        return;
    load(chosen);
}

bool MainWindow::save()
{
    if (m_document->FileName().isEmpty())
        saveAs();
    if (m_document->FileName().isEmpty())
        return false;
    m_document->SaveToFile(m_document->FileName());
    rememberFile(m_document->FileName());
    return true;
}

void MainWindow::saveAs()
{
    const QString chosen = Dialogs().SaveFileName(this, m_saveDialog);
    if (chosen.isEmpty())
        return;
    m_document->SetFileName(chosen);
    LINTARA_ASSERT(!m_document->FileName().isEmpty());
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

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drag is over, so that the question about unsaved
    // changes and any error box do not run inside the drag.
    QTimer::singleShot(0, this, [this, file] {
        RunHandler([&] {
            if (querySaveChanges())
                load(file);
        });
    });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing by any means asks before unsaved changes are lost; a save that
    // is cancelled or fails keeps the window open.
    event->ignore();
    try {
        if (!querySaveChanges())
            return;
    } catch (const std::exception& error) {
        ShowApplicationError(QString::fromLocal8Bit(error.what()));
        return;
    }
    event->accept();
}
