// Tests of crash recovery: a scratch recovery folder, documents with their
// recovery copies, and editors that die for real (a forked child killed
// with SIGKILL).
#pragma once

#include "graphdocument.h"
#include "graphfile.h"
#include "recoverycopy.h"
#include "recoveryfiles.h"
#include "write_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The graph as a save would write it.
inline std::string Saved(const GraphDocument& doc)
{
    MemoryStream out;
    WriteGraph(doc.Graph(), out);
    return out.Data();
}

// Edits that touch every kind of step: vertices with edges deleted and
// brought back, moves, names of every byte, marks, undo past a save, redo.
inline void EditEverything(GraphDocument& doc, const QString& saveAs)
{
    ZNode* a = doc.AddNode(10, 10);
    ZNode* b = doc.AddNode(12, 10);
    doc.ConnectNodes(a, b);
    doc.ConnectNodes(b, doc.NodeAt(1, 1));
    doc.SetName(a, "Monas 100% \"tugu\" =");
    doc.SetName(b, "Pasar\xC2\xA0" "Baru \xE2\x86\x92 x");
    doc.MarkEndNode(b);
    doc.MoveNode(a, 11, 12);
    if (!saveAs.isEmpty()) {
        doc.SetFileName(saveAs);  // "Simpan sebagai..."
        doc.SaveToFile(saveAs);
    }
    doc.DeleteNode(1, 1);
    doc.Undo();
    doc.Undo();  // the move, before the save
    doc.Redo();
    doc.DeleteConnector(a->ConnectorTo(b));
    doc.MarkStartNode(nullptr);
    doc.AddNode(-3, -4);
    doc.Undo();
}

class RecoveryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Below a folder that does not exist yet: the copy makes both.
    QString Folder() const { return dir.filePath(QStringLiteral("state/lintara")); }

    QString WriteFile(const QString& name, const QByteArray& bytes) { return WriteFileIn(dir, name, bytes); }

    // The files of the recovery folder but the editors' locks.
    QStringList CopyFiles() const
    {
        QStringList files = QDir(Folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        files.removeIf([](const QString& name) { return name.endsWith(QStringLiteral(".lock")); });
        return files;
    }

    static unsigned Mode(const QString& path)
    {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    // Ends this process as kill -9 does: no destructor runs.
    [[noreturn]] static void Die()
    {
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }

    // Runs body as an editor in a child process, which ends with Die();
    // true when it died so.
    static bool EditorKilled(const std::function<void()>& body)
    {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            body();
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};
