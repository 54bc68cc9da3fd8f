/*
 * Moves bytes to and from file descriptors or a string held in memory, turning failures into
 * exceptions. A file read returns what one successful system call gives, while a write loops until
 * nothing is left. Counters advance with the data: Unread feeds the size hint, Pos and Moved the
 * place in memory and the failure limit.
 */
#include "stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileError::FileError(const std::string& message, std::string fileName)
    : StreamError(message + " " + fileName), Name(std::move(fileName)), Errno(errno)
{
}

std::string FileError::Reason() const
{
    return Errno == 0 ? std::string() : std::string(std::strerror(Errno));
}

TStream::~TStream() = default;

void TStream::FailRead() const
{
    throw StreamError("Cannot read stream");
}

FileStream::FileStream(const std::string& fileName, Mode mode) : Name(fileName)
{
    if (mode == Mode::Read) {
        Fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info;
        // A directory opens for reading without error, so it is turned away here; errno is set
        // after close, which could change it.
        if (Fd >= 0 && (::fstat(Fd, &info) != 0 || S_ISDIR(info.st_mode))) {
            ::close(Fd);
            Fd = -1;
            errno = EISDIR;
        }
        if (Fd < 0)
            throw FileError("Cannot open file", fileName);
        Regular = S_ISREG(info.st_mode);
        Unread = Regular ? static_cast<std::size_t>(info.st_size) : 0;
    } else {
        Fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (Fd < 0)
            throw FileError("Cannot create file", fileName);
    }
}

FileStream::FileStream(int descriptor, std::string fileName) : Name(std::move(fileName)), Fd(descriptor)
{
    struct stat info;
    Regular = Fd >= 0 && ::fstat(Fd, &info) == 0 && S_ISREG(info.st_mode);
    if (Regular) {
        const off_t at = ::lseek(Fd, 0, SEEK_CUR);
        // A descriptor may arrive partly read: size 100 at offset 30 leaves 70. At or past the end
        // the guard gives 0 instead of a wrapped unsigned value.
        Unread = at >= 0 && at < info.st_size ? static_cast<std::size_t>(info.st_size - at) : 0;
    }
}

FileStream::~FileStream()
{
    if (Fd >= 0)
        ::close(Fd);
}

std::size_t FileStream::Read(void* buffer, std::size_t count)
{
    for (;;) {
        const ssize_t n = Fd < 0 ? -1 : ::read(Fd, buffer, count);
        if (n >= 0) {
            // The file may have grown since it was opened; the cap stops the count at 0.
            Unread -= std::min(Unread, static_cast<std::size_t>(n));
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR)
            FailRead();
    }
}

std::size_t FileStream::SizeHint() const
{
    return Unread;
}

std::size_t FileStream::ReadLimit() const
{
    return Regular ? TStream::ReadLimit() : MaxUnsizedRead;
}

void FileStream::FailRead() const
{
    throw FileError("Cannot read file", Name);
}

void FileStream::Write(const void* buffer, std::size_t count)
{
    const char* at = static_cast<const char*>(buffer);
    while (count > 0) {
        const ssize_t n = Fd < 0 ? -1 : ::write(Fd, at, count);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as failure, or the loop could spin forever.
        if (n <= 0)
            throw FileError("Cannot write file", Name);
        at += n;
        count -= static_cast<std::size_t>(n);
    }
}

void FileStream::Close()
{
    if (Fd < 0)
        return;
    // Fd is given up before closing, so the destructor does not close the number again if this
    // throws.
    const int fd = Fd;
    Fd = -1;
    // Linux closes the descriptor even when close reports an error, so it is
    // never retried.
    if (::close(fd) != 0 && errno != EINTR)
        throw FileError("Cannot write file", Name);
}

std::size_t MemoryStream::Read(void* buffer, std::size_t count)
{
    const std::size_t available = Pos < Bytes.size() ? Bytes.size() - Pos : 0;
    std::size_t n = std::min({count, available, Chunk});
    if (n == 0)
        return 0;
    // With Limit 10 and Moved 8, a read of 5 gives 2 and the next throws, unless the data ended
    // first.
    if (Limit - Moved < n) {
        n = Limit - Moved;
        if (n == 0)
            FailRead();
    }
    std::memcpy(buffer, Bytes.data() + Pos, n);
    Pos += n;
    Moved += n;
    return n;
}

void MemoryStream::Write(const void* buffer, std::size_t count)
{
    const std::size_t n = std::min(count, Limit - Moved);
    if (Pos > Bytes.size())
        Bytes.resize(Pos);
    // Overwrites what overlaps and appends the rest: 5 bytes at Pos 8 of 10 replace 2 and leave
    // 13.
    Bytes.replace(Pos, std::min(n, Bytes.size() - Pos), static_cast<const char*>(buffer), n);
    Pos += n;
    Moved += n;
    if (n < count)
        throw StreamError("Cannot write stream");
}
