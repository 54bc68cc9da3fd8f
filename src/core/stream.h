// Byte streams: the source of the graph reader and the sink of the writer.
//
// A TStream moves bytes and nothing else. Read gives at most count bytes and
// returns 0 only at the real end of the data; a failure of the medium throws
// a StreamError, so a failed read never looks like the end. Write writes all
// count bytes or throws.
//
// FileStream is a file of the file system; the window wraps its own Qt
// devices in further subclasses. MemoryStream holds its bytes in memory and
// can be told to fail, so that tests can show how readers and writers react.
#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

// A stream that cannot be opened, created, read or written.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A StreamError of a file; what() names the file, e.g. "Cannot open file a.grf".
// It keeps errno as it was when it was made: throw it right after the call
// that failed.
class FileError : public StreamError {
public:
    FileError(const std::string& message, std::string fileName);
    const std::string& FileName() const { return Name; }
    // The system's reason, e.g. "No such file or directory", or "" when
    // there is none.
    std::string Reason() const;

private:
    std::string Name;
    int Errno;
};

// The most bytes a reader holds at once (a line, or a whole file) from a
// file whose size is not fixed, such as a pipe or /dev/zero: beyond it the
// read fails rather than filling memory. A regular file's size bounds what
// is read from it.
inline constexpr std::size_t MaxUnsizedRead = std::size_t{64} << 20;

class TStream {
public:
    TStream() = default;
    virtual ~TStream();
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    // Reads up to count (> 0) bytes into buffer and returns how many; 0 only
    // at the end of the data. Throws StreamError when the medium fails.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Writes all count bytes, or throws StreamError.
    virtual void Write(const void* buffer, std::size_t count) = 0;

    // The most bytes a reader of this stream holds at once, a line or the
    // whole content, before it gives up with FailRead: no limit unless a
    // stream says otherwise.
    virtual std::size_t ReadLimit() const { return std::numeric_limits<std::size_t>::max(); }
    // Throws the StreamError of a failed Read.
    [[noreturn]] virtual void FailRead() const;
    // About how many bytes are left to read, for readers that size their
    // tables up front; 0 when the stream cannot tell (a pipe).
    virtual std::size_t SizeHint() const { return 0; }
};

// A file opened for reading, or created (truncated) for writing. Unbuffered:
// every Read and Write is one or more system calls, so callers hand it large
// blocks.
class FileStream : public TStream {
public:
    enum class Mode { Read, Create };

    // Opens an existing file (throws FileError "Cannot open file NAME") or
    // creates or truncates one (throws FileError "Cannot create file NAME").
    FileStream(const std::string& fileName, Mode mode);
    // Takes over an open descriptor; fileName names it in messages.
    FileStream(int descriptor, std::string fileName);
    // Closes the file if Close was not called; errors are lost then.
    ~FileStream() override;

    std::size_t Read(void* buffer, std::size_t count) override;   // "Cannot read file NAME"
    void Write(const void* buffer, std::size_t count) override;   // "Cannot write file NAME"

    // MaxUnsizedRead for a file that is not a regular file (a pipe, a
    // device), else no limit.
    std::size_t ReadLimit() const override;
    // Throws FileError "Cannot read file NAME".
    [[noreturn]] void FailRead() const override;
    // A regular file's size when it was opened, less what was read since.
    std::size_t SizeHint() const override;

    // Closes the file. Throws FileError "Cannot write file NAME" when the
    // system reports that written data could not be stored.
    void Close();

    const std::string& FileName() const { return Name; }
    // The open descriptor, or -1 after Close.
    int Descriptor() const { return Fd; }

private:
    std::string Name;
    int Fd = -1;
    bool Regular = false;  // a regular file, of a fixed size
    std::size_t Unread = 0;  // of a regular file, as far as its size at opening tells
};

class MemoryStream : public TStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::string data) : Bytes(std::move(data)) {}

    // Reads from, and writes at, the current position; writing past the end
    // extends the data.
    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;

    const std::string& Data() const { return Bytes; }
    std::size_t Position() const { return Pos; }
    void Seek(std::size_t position) { Pos = position; }

    // Makes the stream fail once it has moved this many bytes (reads and
    // writes together): a Read gives at most the bytes up to the limit and
    // the next one throws StreamError "Cannot read stream"; a Write stores
    // the bytes up to the limit and throws "Cannot write stream".
    void FailAfter(std::size_t bytes) { Limit = bytes; }
    // Makes every Read give at most this many bytes (short reads).
    void LimitReads(std::size_t chunk) { Chunk = chunk; }
    // Makes ReadLimit give this, as a pipe's does.
    void SetReadLimit(std::size_t bytes) { HeldLimit = bytes; }
    std::size_t ReadLimit() const override { return HeldLimit; }
    std::size_t SizeHint() const override { return Pos < Bytes.size() ? Bytes.size() - Pos : 0; }

private:
    std::string Bytes;
    std::size_t Pos = 0;
    std::size_t Moved = 0;
    std::size_t Limit = static_cast<std::size_t>(-1);
    std::size_t Chunk = static_cast<std::size_t>(-1);
    std::size_t HeldLimit = static_cast<std::size_t>(-1);
};
