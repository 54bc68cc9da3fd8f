/*
 * Goes through the recovery copies in a folder and asks about those it can read until one is in
 * the document. A copy is read twice, first for the name and time in the question and again by the
 * restore, so both places catch a failure, report it and go on with the next copy. The document is
 * changed only by the restore.
 */
#include "recoveryoffer.h"

#include "dialogs.h"
#include "graphdocument.h"
#include "recoverycopy.h"
#include "readmessages.h"
#include "recoveryfiles.h"
#include "stepjournal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <stdexcept>

QString RecoveryQuestionText(const QString& fileName, const QDateTime& time)
{
    const QString file = fileName.isEmpty() ? QCoreApplication::translate("RecoveryOffer", "tanpa nama") : QDir::toNativeSeparators(fileName);
    const QString when = time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QCoreApplication::translate("RecoveryOffer", "Ada perubahan yang belum disimpan dari sesi sebelumnya (%1, %2). Pulihkan?").arg(file, when);
}

// Loads the base graph, then replays the journal steps on it in their order, since a step fits
// only the graph that the steps before it left.
void RestoreRecoveryCopy(GraphDocument& doc, const QString& path)
{
    const RecoveryContent copy = ReadRecoveryCopy(path);
    try {
        doc.Load(copy.BaseFile, {});
        // With no clean index left on the undo stack, undoing the replayed steps does not make the
        // document count as saved.
        if (!copy.BaseClean)
            doc.UndoStack().resetClean();
        for (std::size_t i = 0; i < copy.Steps.size(); ++i)
            if (!StepJournal::Apply(doc, copy.Steps[i]))
                throw std::runtime_error("step " + std::to_string(i + 1) + " does not fit: " + copy.Steps[i]);
    } catch (...) {
        // Steps before the failing one are already applied, so the half-built graph is dropped
        // before the error goes on to the caller.
        doc.New();
        throw;
    }
    doc.SetFileName(copy.FileName);
}

bool OfferRecoveryCopies(QWidget* parent, const QString& title, GraphDocument& doc, RecoveryCopy& own,
                         const QString& folder)
{
    auto unreadable = [&](const QString& path, const char* reason) {
        Dialogs().ErrorBox(parent,
                           QCoreApplication::translate("RecoveryOffer", "Salinan pemulihan %1 tidak dapat dibaca (%2); salinan itu disimpan.")
                               .arg(QDir::toNativeSeparators(path), WindowMessage(QString::fromLocal8Bit(reason))),
                           title);
    };
    RemoveStaleLocks(folder);
    for (const QString& path : DeadRecoveryCopies(folder)) {
        RecoveryContent copy;
        try {
            copy = ReadRecoveryCopy(path);
        } catch (const std::exception& error) {
            unreadable(path, error.what());
            continue;
        }
        // Inside this switch, continue moves on to the next copy, while the break of Restore leads
        // to the code below it.
        switch (Dialogs().RecoveryQuestion(parent, RecoveryQuestionText(copy.FileName, copy.Time), title)) {
        case RecoveryAnswer::Keep:
            continue;
        case RecoveryAnswer::Discard:
            RemoveRecoveryCopy(path);
            continue;
        case RecoveryAnswer::Restore:
            break;
        }
        try {
            RestoreRecoveryCopy(doc, path);
        } catch (const std::exception& error) {
            unreadable(path, error.what());
            continue;
        }
        // This editor's own copy holds the changes before the old one goes.
        own.Flush();
        RemoveRecoveryCopy(path);
        return true;
    }
    return false;
}
