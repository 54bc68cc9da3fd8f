// The files of recovery copies. Each running editor with unsaved changes
// keeps one copy in the recovery folder, under a stem of its own
// ("PID-RANDOM"):
//   STEM.lock      held (flock) for as long as the editor lives
//   STEM.N.grf     the graph its steps start from (GraphSnapshot)
//   STEM.recovery  what the copy is: the file name, the time of the last
//                  edit, the start graph and the step journal since
//                  (stepjournal.h); written last, so it names only a whole
//                  start graph
// Every file is written by the atomic writer with mode 0600, in a folder of
// mode 0700. A copy whose lock nobody holds belongs to an editor that is gone.
//
// STEM.recovery:
//   LINTARA-RECOVERY 1
//   FILE =<percent-encoded bytes of the file name; empty: none>
//   TIME <UTC, ISO 8601>
//   BASE <STEM.N.grf> CLEAN|UNSAVED      (UNSAVED: an imported graph)
//   STEPS <count>
//   <count journal lines>
//   END
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// $XDG_STATE_HOME/lintara, or ~/.local/state/lintara without it.
QString RecoveryFolder();
// Makes the folder and its missing parents with mode 0700, and gives the
// folder itself that mode; false when it cannot.
bool MakePrivateFolder(const QString& folder);

// What a copy holds.
struct RecoveryContent {
    QString FileName;  // of the graph; empty for one never saved
    QDateTime Time;    // of the last edit
    QString BaseFile;  // the start graph's file, in the same folder
    bool BaseClean = true;
    std::vector<std::string> Steps;

    // The text of STEM.recovery.
    std::string Text() const;
    // The same with other steps: count journal lines, each ending in LF.
    std::string Text(const std::string& lines, std::size_t count) const;
};

// Reads a STEM.recovery file; throws std::runtime_error with a reason when
// it cannot be read or is not whole.
RecoveryContent ReadRecoveryCopy(const QString& path);

// The STEM.recovery files in the folder that no living editor holds, the
// most recently written first.
QStringList DeadRecoveryCopies(const QString& folder);

// Removes the locks that editors which are gone left without a copy (killed
// while their graph was clean). An editor checks, once it holds its new
// lock, that the name still leads to it.
void RemoveStaleLocks(const QString& folder);

// Removes a copy: STEM.recovery, then its start graphs, then its lock.
void RemoveRecoveryCopy(const QString& path);
