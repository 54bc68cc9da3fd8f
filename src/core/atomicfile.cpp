#include "atomicfile.h"

#include <cerrno>
#include <climits>
#include <random>

#include <fcntl.h>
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

// A name for a hidden temporary file beside target that is not taken yet
// (at the time of asking: callers create it with O_EXCL or linkat).
std::string TemporaryName(const std::string& target)
{
    static std::mt19937_64 random{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Leaves room for the dot and the suffix within a name's 255 bytes.
    std::string name = FolderOf(target) + "/." + LeafOf(target).substr(0, 200) + ".";
    for (int i = 0; i < 10; ++i)
        name += letters[random() % (sizeof letters - 1)];
    return name;
}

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

int CreateNamed(const std::string& target, std::string& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName(target);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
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

void WriteFileAtomically(const std::string& fileName, const std::function<void(TStream&)>& write)
{
    struct stat old;
    const bool exists = ::stat(fileName.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        WriteInPlace(fileName, write);
        return;
    }
    const std::string target = FollowLinks(fileName);
    const std::string folder = FolderOf(target);

    TemporaryFile temporary;
    int fd = OpenUnnamed(folder);
    const bool unnamed = fd >= 0;
    if (!unnamed)
        fd = CreateNamed(target, temporary.Name);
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
