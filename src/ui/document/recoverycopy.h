// The recovery copy of one editor's document (recoveryfiles.h): while the
// document has unsaved changes, a copy of it follows it in the recovery
// folder, at most a second or so behind the last edit; when the document
// is clean again (saved, new, opened, or undone back to the state saved) or
// the editor quits cleanly, the copy goes. A crash or a kill leaves it for
// the next start (recoveryoffer.h).
//
// An edit pays only for a line of the step journal: the copy is the graph
// as the document was last replaced (New, Load, Import) plus the steps since,
// and a thread of its own writes both. The graph is taken as a flat snapshot
// when the document is replaced, not when it is edited.
#pragma once

#include "graphsnapshot.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <string>

class GraphDocument;
class RecoveryWriter;

class RecoveryCopy : public QObject {
    Q_OBJECT
public:
    // How long after an edit the copy is written at the latest, less the
    // time the writing takes.
    static constexpr int DelayMs = 1000;

    explicit RecoveryCopy(GraphDocument& doc, QString folder = QString(), QObject* parent = nullptr);
    // A clean quit: the copy goes.
    ~RecoveryCopy() override;

    // This editor's STEM.recovery; it exists only while the document has
    // unsaved changes (and the writer has caught up).
    QString Path() const;
    // Writes or removes the copy now, as the document stands, and waits.
    void Flush();

private:
    void Rebase();
    void Record(const std::string& line);
    void ModifiedChanged(bool modified);
    // Hands the document's state to the writer.
    void Post();

    GraphDocument& Doc;
    QString Folder;
    QString Stem;
    QTimer Timer;
    std::shared_ptr<const GraphSnapshot> Base;
    std::uint64_t BaseNumber = 0;
    bool BaseClean = true;
    std::string Steps;  // journal lines since Base, each ending in LF
    std::size_t StepCount = 0;
    QDateTime LastEdit;
    std::unique_ptr<RecoveryWriter> Writer;
};
