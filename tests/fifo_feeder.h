// A FIFO fed by a child process, for readers of files that are not regular
// files: the child writes the given bytes, then, when endless, the fill byte
// again and again until the reader closes its end. The child is killed and
// reaped when the feeder goes, also when no reader ever opened the FIFO.
#pragma once

#include <string>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class FifoFeeder {
public:
    FifoFeeder(const std::string& path, const std::string& head, bool endless = false, char fill = 'x')
    {
        if (::mkfifo(path.c_str(), 0600) != 0)
            return;
        Child = ::fork();
        if (Child != 0)
            return;
        std::signal(SIGPIPE, SIG_DFL);
        const int fd = ::open(path.c_str(), O_WRONLY);
        if (fd < 0 || !WriteAll(fd, head.data(), head.size()))
            ::_exit(1);
        if (endless) {
            const std::string block(1 << 16, fill);
            while (WriteAll(fd, block.data(), block.size())) {
            }
        }
        ::_exit(0);
    }
    ~FifoFeeder()
    {
        if (Child > 0) {
            ::kill(Child, SIGKILL);
            ::waitpid(Child, nullptr, 0);
        }
    }
    FifoFeeder(const FifoFeeder&) = delete;
    FifoFeeder& operator=(const FifoFeeder&) = delete;

    bool Started() const { return Child > 0; }

private:
    static bool WriteAll(int fd, const char* at, std::size_t count)
    {
        while (count > 0) {
            const ssize_t n = ::write(fd, at, count);
            if (n <= 0)
                return false;
            at += n;
            count -= static_cast<std::size_t>(n);
        }
        return true;
    }

    pid_t Child = -1;
};
