// The start-up hook of crash recovery: offers the recovery copies that
// editors which are gone left behind (recoveryfiles.h), the newest first,
// each in a question box: "Ya" makes the document what it was (its graph,
// its steps, its file name, unsaved) and stops there; "Tidak" keeps the copy
// for the next start; "Buang" deletes it. A copy that cannot be read is
// reported and kept.
#pragma once

#include <QString>

class GraphDocument;
class QDateTime;
class QWidget;
class RecoveryCopy;

// Returns true when a copy was restored into doc; own is this editor's
// copy, written before the restored one's files go.
bool OfferRecoveryCopies(QWidget* parent, const QString& title, GraphDocument& doc, RecoveryCopy& own,
                         const QString& folder);

// The question of one copy: "Ada perubahan ... (FILE, TIME). Pulihkan?".
QString RecoveryQuestionText(const QString& fileName, const QDateTime& time);

// Makes doc the copy's graph with its steps, file name and unsaved state;
// throws std::runtime_error (or FileError) when the copy does not fit.
void RestoreRecoveryCopy(GraphDocument& doc, const QString& path);
