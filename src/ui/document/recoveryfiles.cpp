/*
 * Builds, reads and clears the files of recovery copies. RecoveryContent::Text and
 * ReadRecoveryCopy are two ends of one format, so a change to the line layout must be made in
 * both. Whether a copy is dead is asked of the file system through flock, with no state kept here.
 * The parts of a copy are tied together by the stem of their file names, which the listing and
 * removing functions take from the path.
 */
#include "recoveryfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Suffix = QStringLiteral(".recovery");

QString StemOf(const QString& path)
{
    // The path must end in Suffix, as the characters are cut off by count: "12-ab.recovery" gives
    // "12-ab".
    QString stem = QFileInfo(path).fileName();
    stem.chop(Suffix.size());
    return stem;
}

// True while an editor holds the lock file.
bool Held(const QString& lock)
{
    // A lock file that cannot be opened, a missing one for instance, counts as not held.
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A shared lock is refused while another holds an exclusive one, yet two probes do not get in
    // each other's way. LOCK_NB makes the refusal come at once as EWOULDBLOCK; other errors count
    // as not held.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

}  // namespace

QString RecoveryFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // Relative paths are not valid there, as for every XDG variable.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/lintara"));
}

bool MakePrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    // The search starts at 1 to pass over the root slash. Results are ignored because most parents
    // exist already; a parent that could not be made shows up as a failure of the last mkdir.
    for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0700);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    // EEXIST above is also what a plain file of that name gives, so the type is checked here.
    if (::stat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    // The folder may have existed with another mode, or the umask may have taken bits from the new
    // one.
    return (info.st_mode & 07777) == 0700 || ::chmod(path.constData(), 0700) == 0;
}

std::string RecoveryContent::Text() const
{
    std::string lines;
    // ReadRecoveryCopy counts lines, so a step must hold no line end of its own.
    for (const std::string& step : Steps)
        lines += step + '\n';
    return Text(lines, Steps.size());
}

std::string RecoveryContent::Text(const std::string& lines, std::size_t count) const
{
    std::string text = "LINTARA-RECOVERY 1\nFILE =";
    text += QFile::encodeName(FileName).toPercentEncoding().toStdString();
    text += "\nTIME " + Time.toUTC().toString(Qt::ISODateWithMs).toStdString();
    text += "\nBASE " + BaseFile.toStdString() + (BaseClean ? " CLEAN" : " UNSAVED");
    text += "\nSTEPS " + std::to_string(count) + '\n';
    text += lines;
    text += "END\n";
    return text;
}

RecoveryContent ReadRecoveryCopy(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Gives what follows the key and one space on line i, and throws when the line is absent or
    // has another key.
    auto field = [&](int i, const char* name) {
        const QByteArray key = QByteArray(name) + ' ';
        if (lines.size() <= i || !lines[i].startsWith(key))
            throw std::runtime_error("no " + std::string(name) + " line");
        return lines[i].mid(key.size());
    };
    if (lines.isEmpty() || lines[0] != "LINTARA-RECOVERY 1")
        throw std::runtime_error("not a recovery copy");
    RecoveryContent copy;
    const QByteArray name = field(1, "FILE");
    if (!name.startsWith('='))
        throw std::runtime_error("bad FILE line");
    copy.FileName = QFile::decodeName(QByteArray::fromPercentEncoding(name.mid(1)));
    copy.Time = QDateTime::fromString(QString::fromLatin1(field(2, "TIME")), Qt::ISODateWithMs);
    if (!copy.Time.isValid())
        throw std::runtime_error("bad TIME line");
    // A slash in the name is refused, so the start graph is looked for only in the copy's own
    // folder.
    const QList<QByteArray> base = field(3, "BASE").split(' ');
    if (base.size() != 2 || base[0].contains('/') || (base[1] != "CLEAN" && base[1] != "UNSAVED"))
        throw std::runtime_error("bad BASE line");
    copy.BaseFile = QFileInfo(path).dir().filePath(QFile::decodeName(base[0]));
    copy.BaseClean = base[1] == "CLEAN";
    bool ok = false;
    // With STEPS 2 the split gives 9 items: 0 to 4 the header, 5 and 6 the steps, 7 END and 8 the
    // empty rest. A file cut short or with lines added fails this count.
    const long long count = field(4, "STEPS").toLongLong(&ok);
    // The lines, END and the empty rest after the last line end.
    if (!ok || count < 0 || lines.size() != count + 7 || lines[count + 5] != "END" || !lines.back().isEmpty())
        throw std::runtime_error("not whole");
    for (qsizetype i = 5; i < count + 5; ++i)
        copy.Steps.emplace_back(lines[i].constData(), static_cast<std::size_t>(lines[i].size()));
    // The steps are of no use without the graph they start from.
    if (!QFileInfo(copy.BaseFile).isFile())
        throw std::runtime_error("its graph " + copy.BaseFile.toStdString() + " is missing");
    return copy;
}

QStringList DeadRecoveryCopies(const QString& folder)
{
    QDir dir(folder);
    QFileInfoList found = dir.entryInfoList({QStringLiteral("*") + Suffix}, QDir::Files | QDir::Hidden);
    // Copies with equal times keep the order of the folder listing.
    std::stable_sort(found.begin(), found.end(),
                     [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    QStringList dead;
    for (const QFileInfo& copy : found)
        if (!Held(dir.filePath(StemOf(copy.fileName()) + QStringLiteral(".lock"))))
            dead << copy.filePath();
    return dead;
}

void RemoveStaleLocks(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& lock : dir.entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString stem = lock.chopped(5);
        // A lock beside a copy stays, since RemoveRecoveryCopy takes it away together with that
        // copy.
        if (dir.exists(stem + Suffix) || Held(dir.filePath(lock)))
            continue;
        QFile::remove(dir.filePath(lock));
    }
}

void RemoveRecoveryCopy(const QString& path)
{
    const QDir dir = QFileInfo(path).dir();
    const QString stem = StemOf(path);
    // The copy goes first, so that a removal broken off halfway leaves no STEM.recovery naming a
    // deleted graph. A lock left behind is then one that RemoveStaleLocks can clear.
    QFile::remove(path);
    for (const QString& base : dir.entryList({stem + QStringLiteral(".*.grf")}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(base));
    QFile::remove(dir.filePath(stem + QStringLiteral(".lock")));
}
