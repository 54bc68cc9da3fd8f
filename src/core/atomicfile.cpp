#include "atomicfile.h"

#include <cerrno>
#include <climits>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links followed before giving up, as the kernel does (ELOOP).
constexpr int MaxLinkHops = 40;

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path that path finally names, its symbolic links followed; a link
// that points nowhere gives the path it points at.
std::string FollowLinks(std::string path)
{
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), link, sizeof link);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof link)
            return path;
        const std::string to(link, static_cast<std::size_t>(n));
        path = to[0] == '/' ? to : FolderOf(path) + "/" + to;
    }
    return path;
}

constexpr char TemporaryLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TemporarySuffix = 10;

// What the hidden temporary files of target are called before their suffix
// of TemporarySuffix letters: "." + the leaf (at most 200 bytes, which leaves
// room within a name's 255) + ".".
std::string TemporaryPrefix(const std::string& target)
{
    return "." + LeafOf(target).substr(0, 200) + ".";
}

// A name for a hidden temporary file beside target that is not taken yet
// (at the time of asking: callers create it with O_EXCL or linkat).
std::string TemporaryName(const std::string& target)
{
    static std::mt19937_64 random{std::random_device{}()};
    std::string name = FolderOf(target) + "/" + TemporaryPrefix(target);
    for (std::size_t i = 0; i < TemporarySuffix; ++i)
        name += TemporaryLetters[random() % (sizeof TemporaryLetters - 1)];
    return name;
}

bool IsTemporaryName(const std::string& name, const std::string& prefix)
{
    if (name.size() != prefix.size() + TemporarySuffix || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (std::string(TemporaryLetters).find(name[i]) == std::string::npos)
            return false;
    return true;
}

// True when the name in the folder still names the file open on fd.
bool StillNamed(int dir, const char* name, int fd)
{
    struct stat named;
    struct stat open;
    return ::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// A writer holds an exclusive lock on its temporary file from before the
// file has a name until the file is renamed into place, so a temporary whose
// lock is free belongs to a writer that was killed (or lost power) on the
// way: without /proc such a file has a name from the start. The next write
// of the same target removes those, and only those: hidden files of this
// target's name pattern, regular, ours, and not locked.
void RemoveStaleTemporaries(const std::string& target)
{
    DIR* folder = ::opendir(FolderOf(target).c_str());
    if (!folder)
        return;
    const std::string prefix = TemporaryPrefix(target);
    const int dir = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryName(entry->d_name, prefix))
            continue;
        const int fd = ::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(dir, entry->d_name, fd))
            ::unlinkat(dir, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(folder);
}

// The writer's lock on its temporary file (see RemoveStaleTemporaries), held
// on a descriptor of its own so that it outlasts closing the file.
struct WriterLock {
    int Fd = -1;
    ~WriterLock()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    bool Take(int fd)
    {
        Fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        return Fd >= 0 && ::flock(Fd, LOCK_EX | LOCK_NB) == 0;
    }
};

// Removes the named temporary file unless it was put in place.
struct TemporaryFile {
    std::string Name;
    ~TemporaryFile()
    {
        if (!Name.empty())
            ::unlink(Name.c_str());
    }
};

int OpenUnnamed(const std::string& folder)
{
    // Linking an unnamed file into the folder goes through /proc; without
    // it, use a named file.
    if (::access("/proc/self/fd", X_OK) != 0)
        return -1;
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// A new named temporary file, locked. Between its creation and the lock,
// another writer of the target may take it for a stale one and remove it:
// then it is given up for another name.
int CreateNamed(const std::string& target, std::string& name, WriterLock& lock)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName(target);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return fd;
        if (lock.Take(fd) && StillNamed(AT_FDCWD, name.c_str(), fd))
            return fd;
        ::close(fd);
        if (lock.Fd >= 0)
            ::close(lock.Fd);
        lock.Fd = -1;
    }
    name.clear();
    errno = EEXIST;
    return -1;
}

// Gives the unnamed file open on fd a temporary name in the target's folder.
bool LinkUnnamed(int fd, const std::string& target, std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName(target);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

void StoreOrThrow(FileStream& stream)
{
    if (::fsync(stream.Descriptor()) != 0 && errno != EINVAL && errno != EROFS)
        throw FileError("Cannot write file", stream.FileName());
    stream.Close();
}

// Truncates and rewrites an existing file where it is.
void WriteInPlace(const std::string& fileName, const std::function<void(TStream&)>& write)
{
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        throw FileError("Cannot create file", fileName);
    FileStream stream(fd, fileName);
    write(stream);
    // Pipes and devices cannot be synced (EINVAL); that is no failure.
    StoreOrThrow(stream);
}

}  // namespace

void WriteFileAtomically(const std::string& fileName, const std::function<void(TStream&)>& write, int newFileMode)
{
    struct stat old;
    const bool exists = ::stat(fileName.c_str(), &old) == 0;
    // A loop of symbolic links names no file to replace (ELOOP).
    if (!exists && errno == ELOOP)
        throw FileError("Cannot create file", fileName);
    if (exists && !S_ISREG(old.st_mode)) {
        WriteInPlace(fileName, write);
        return;
    }
    const std::string target = FollowLinks(fileName);
    const std::string folder = FolderOf(target);

    RemoveStaleTemporaries(target);

    WriterLock lock;  // let go after the temporary file is removed
    TemporaryFile temporary;
    int fd = OpenUnnamed(folder);
    const bool unnamed = fd >= 0;
    // An unnamed file is locked before it gets its name.
    if (unnamed && !lock.Take(fd)) {
        ::close(fd);
        throw FileError("Cannot create file", fileName);
    }
    if (!unnamed)
        fd = CreateNamed(target, temporary.Name, lock);
    if (fd < 0) {
        temporary.Name.clear();
        // The folder is not writable but the file may be: then the file is
        // written in place, without the all-or-nothing guarantee, as a
        // plain open-and-truncate would (a shared folder of someone else's
        // with a file that we may change).
        if (exists && (errno == EACCES || errno == EPERM)) {
            WriteInPlace(fileName, write);
            return;
        }
        throw FileError("Cannot create file", fileName);
    }
    FileStream stream(fd, fileName);
    if (exists) {
        // Only root may give a file away. Where the file system has no
        // owners this fails and the new file simply stays ours.
        if (::geteuid() == 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // not a failure of the save
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            throw FileError("Cannot write file", fileName);
    } else if (newFileMode >= 0 && ::fchmod(fd, static_cast<mode_t>(newFileMode)) != 0) {
        throw FileError("Cannot write file", fileName);
    }
    write(stream);
    if (::fsync(fd) != 0)
        throw FileError("Cannot write file", fileName);
    if (unnamed && !LinkUnnamed(fd, target, temporary.Name))
        throw FileError("Cannot write file", fileName);
    stream.Close();
    if (::rename(temporary.Name.c_str(), target.c_str()) != 0)
        throw FileError("Cannot write file", fileName);
    temporary.Name.clear();
    // The rename itself reaches the disk with the folder; the file is in
    // place already, so a failure here is not reported.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void WriteFileAtomically(const std::string& fileName, const void* bytes, std::size_t count)
{
    WriteFileAtomically(fileName, [&](TStream& stream) { stream.Write(bytes, count); });
}
