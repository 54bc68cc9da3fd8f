/*
 * Keeps a crash copy of a document on disk without making edits wait for the disk. On the
 * document's side, journal lines gather behind a snapshot of the graph, and a one-shot timer turns
 * them into a job; the writer's thread takes the newest job and writes or removes the files. The
 * two sides meet only in the pending job and two flags, guarded by one mutex. The writer takes its
 * lock file before its first write and holds it until it is destroyed.
 */
#include "recoverycopy.h"

#include "atomicfile.h"
#include "graphdocument.h"
#include "recoveryfiles.h"

#include <QDebug>
#include <QFile>
#include <QRandomGenerator>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// What the writer thread is asked to make of the copy.
struct RecoveryJob {
    // When set, the other fields are ignored.
    bool Remove = false;
    // Shared with the document's side and never changed, so the thread reads it without the mutex.
    std::shared_ptr<const GraphSnapshot> Base;
    std::uint64_t BaseNumber = 0;
    std::string Text;  // of STEM.recovery
};

// The thread that writes and removes the copy's files, newest job only:
// a job that waits is replaced by the next one.
class RecoveryWriter {
public:
    RecoveryWriter(QString folder, QString stem) : Folder(std::move(folder)), Stem(std::move(stem))
    {
        Thread = std::thread([this] { Run(); });
    }
    // Finishes the job that waits, then lets go of the lock.
    ~RecoveryWriter()
    {
        {
            // Set under the mutex, or the thread could test the flag, miss the wake and sleep on
            // while join waits.
            std::lock_guard<std::mutex> guard(Mutex);
            Stopping = true;
        }
        Wake.notify_all();
        Thread.join();
        // The join has ended the thread, so LockFd can be read here. The name goes while the lock
        // is still held, so this exit leaves no unlocked file under it.
        if (LockFd >= 0) {
            QFile::remove(Name(".lock"));
            ::close(LockFd);
        }
    }

    void Post(RecoveryJob job)
    {
        {
            std::lock_guard<std::mutex> guard(Mutex);
            // Each job describes the whole state wanted on disk, so dropping one that waits loses
            // nothing.
            Pending = std::move(job);
        }
        Wake.notify_all();
    }

    void Wait()
    {
        std::unique_lock<std::mutex> lock(Mutex);
        // Pending is emptied before the work starts; Busy covers the time until it is done.
        Idle.wait(lock, [this] { return !Pending && !Busy; });
    }

    QString Name(const char* suffix) const { return Folder + '/' + Stem + QLatin1String(suffix); }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(Mutex);
        for (;;) {
            Wake.wait(lock, [this] { return Pending || Stopping; });
            // A job still pending is done first, even when stopping.
            if (!Pending)
                return;
            RecoveryJob job = std::move(*Pending);
            Pending.reset();
            Busy = true;
            // The disk work runs unlocked, so Post need not wait for it.
            lock.unlock();
            try {
                Do(job);
            } catch (const std::exception& error) {
                // The editor goes on; the next edit tries again.
                qWarning("recovery copy: %s", error.what());
            }
            lock.lock();
            Busy = false;
            Idle.notify_all();
        }
    }

    std::string Path(const QString& name) const { return QFile::encodeName(name).toStdString(); }
    QString BaseName(std::uint64_t number) const { return Name(".") + QString::number(number) + ".grf"; }

    void Do(const RecoveryJob& job)
    {
        if (job.Remove) {
            QFile::remove(Name(".recovery"));
            if (OnDisk)
                QFile::remove(BaseName(OnDisk));
            OnDisk = 0;
            return;
        }
        if (LockFd < 0)
            TakeLock();
        // At each point the .recovery on disk names a start graph that exists. Going from 1 to 2
        // writes STEM.2.grf, replaces STEM.recovery, then removes STEM.1.grf. With the number
        // unchanged, only STEM.recovery is rewritten.
        if (job.BaseNumber != OnDisk) {
            WriteFileAtomically(Path(BaseName(job.BaseNumber)), [&](TStream& out) { job.Base->Write(out); }, 0600);
        }
        WriteFileAtomically(Path(Name(".recovery")), [&](TStream& out) { out.Write(job.Text.data(), job.Text.size()); },
                            0600);
        if (job.BaseNumber != OnDisk && OnDisk)
            QFile::remove(BaseName(OnDisk));
        // Reached only when both writes succeeded; after a failure the next job compares with the
        // old number and writes its start graph again.
        OnDisk = job.BaseNumber;
    }

    // The lock that tells other editors that this one lives; taken before
    // the first copy is written.
    void TakeLock()
    {
        if (!MakePrivateFolder(Folder))
            throw FileError("Cannot create file", Path(Folder));
        const std::string lock = Path(Name(".lock"));
        // Another editor's start may take a lock not yet held for a stale
        // one and remove it (RemoveStaleLocks): then make it again.
        for (int attempt = 0; attempt < 10; ++attempt) {
            // Close-on-exec keeps a started program from inheriting the descriptor and holding the
            // lock after this editor ends.
            const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd < 0)
                break;
            struct stat open, named;
            // The lock belongs to the opened file, not to its name. Comparing inode and device
            // shows that the name still leads to that file; otherwise the lock would be one nobody
            // else can find.
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &open) == 0 &&
                ::stat(lock.c_str(), &named) == 0 && open.st_ino == named.st_ino && open.st_dev == named.st_dev) {
                LockFd = fd;
                return;
            }
            ::close(fd);
        }
        throw FileError("Cannot create file", lock);
    }

    const QString Folder;
    const QString Stem;
    std::mutex Mutex;
    std::condition_variable Wake;
    std::condition_variable Idle;
    std::optional<RecoveryJob> Pending;
    bool Busy = false;
    bool Stopping = false;
    // Only the thread touches these.
    std::uint64_t OnDisk = 0;  // the start graph written, 0 for none
    int LockFd = -1;
    std::thread Thread;  // last: starts once the rest is made
};

// Writer is built from Folder and Stem, so they must stay declared before it. The random part
// tells apart editors that get the same process id.
RecoveryCopy::RecoveryCopy(GraphDocument& doc, QString folder, QObject* parent)
    : QObject(parent), Doc(doc), Folder(folder.isEmpty() ? RecoveryFolder() : std::move(folder)),
      Stem(QStringLiteral("%1-%2")
               .arg(::getpid())
               .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'))),
      Writer(std::make_unique<RecoveryWriter>(Folder, Stem))
{
    Timer.setSingleShot(true);
    Timer.setInterval(DelayMs);
    connect(&Timer, &QTimer::timeout, this, &RecoveryCopy::Post);
    connect(&Doc, &GraphDocument::Replaced, this, &RecoveryCopy::Rebase);
    connect(&Doc, &GraphDocument::Journal, this, &RecoveryCopy::Record);
    connect(&Doc, &GraphDocument::ModifiedChanged, this, &RecoveryCopy::ModifiedChanged);
    // Needs Writer, since a clean document posts a removal at once.
    Rebase();
}

RecoveryCopy::~RecoveryCopy()
{
    Timer.stop();
    // Replaces a write that still waits; the reset then joins the thread, after the removal has
    // run.
    Writer->Post({true, nullptr, 0, {}});
    Writer.reset();
}

QString RecoveryCopy::Path() const
{
    return Writer->Name(".recovery");
}

void RecoveryCopy::Flush()
{
    Timer.stop();
    Post();
    Writer->Wait();
}

void RecoveryCopy::Rebase()
{
    // A new object each time: the thread may still be writing the previous one.
    Base = std::make_shared<const GraphSnapshot>(GraphSnapshot::Of(Doc.Graph()));
    ++BaseNumber;
    BaseClean = !Doc.Modified();
    Steps.clear();
    StepCount = 0;
    LastEdit = QDateTime::currentDateTimeUtc();
    ModifiedChanged(Doc.Modified());
}

void RecoveryCopy::Record(const std::string& line)
{
    Steps += line;
    Steps += '\n';
    ++StepCount;
    LastEdit = QDateTime::currentDateTimeUtc();
    // A running timer is not restarted, so steady editing cannot put the copy off: edits at 0 and
    // 900 ms are both written at 1000. The line comes before its step is pushed, so the first edit
    // of a clean document starts no timer here; ModifiedChanged does.
    if (Doc.Modified() && !Timer.isActive())
        Timer.start();
}

void RecoveryCopy::ModifiedChanged(bool modified)
{
    if (modified) {
        if (!Timer.isActive())
            Timer.start();
        return;
    }
    Timer.stop();
    Post();
}

void RecoveryCopy::Post()
{
    if (!Doc.Modified()) {
        Writer->Post({true, nullptr, 0, {}});
        return;
    }
    RecoveryContent content;
    content.FileName = Doc.FileName();
    content.Time = LastEdit;
    // Must match the name that the writer's BaseName gives the same number.
    content.BaseFile = QStringLiteral("%1.%2.grf").arg(Stem).arg(BaseNumber);
    content.BaseClean = BaseClean;
    Writer->Post({false, Base, BaseNumber, content.Text(Steps, StepCount)});
}
