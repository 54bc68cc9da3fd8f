// The atomic writer under real faults: a full file system, a file size
// limit, a kill in the middle of writing, a folder we may not write, links.
#include "atomicfile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include <grp.h>
#include <sched.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string OldBytes = "START 1 1 A\nNODE 4 1 old\nCONNECTOR 1 1 4 1\n";

// Reads in binary so that nothing is translated on the way; the comparisons are meant to be byte
// for byte. A file that cannot be opened gives an empty string, which equals none of the contents
// expected here.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The iterator leaves out only "." and "..", so a hidden temporary file left beside the target
// shows up in the set. Being sorted, the set does not depend on the order in which the folder is
// read.
std::set<std::string> Listing(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Runs body in a forked child and returns its exit status, or 128 + the
// signal that ended it.
int InChild(const std::function<int()>& body)
{
    // Text still buffered would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    // _exit ends the child here without destructors or exit handlers, so it never goes on into the
    // parent's assertions or TearDown.
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by signal 9 gives 137, clear of the small codes that the bodies return
    // themselves.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// 0 when writing bytes to name fails with exactly expected as its text.
int FailsWith(const std::string& name, const std::string& bytes, const std::string& expected)
{
    // The outcome is a number and not an assertion, so that it can serve as a child's exit status:
    // 0 for the right text, 2 for another text, 1 when nothing was thrown. An exception that is
    // not a FileError passes through.
    try {
        WriteFileAtomically(name, bytes.data(), bytes.size());
    } catch (const FileError& error) {
        return error.what() == expected ? 0 : 2;
    }
    return 1;
}

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        Dir = testing::TempDir() + "atomicfile_" + std::to_string(::getpid());
        fs::create_directories(Dir);
        ::chmod(Dir.c_str(), 0755);
        Target = Dir + "/out.grf";
    }
    void TearDown() override
    {
        // The mount has to go first: a folder that is still a mount point cannot be removed.
        if (Mounted)
            ::umount2(Dir.c_str(), MNT_DETACH);
        ::chmod(Dir.c_str(), 0755);
        fs::remove_all(Dir);
    }

    // The mode is set after the file is written, since the mode a new file gets depends on the
    // umask.
    void PutOld(mode_t mode = 0644)
    {
        std::ofstream(Target, std::ios::binary) << OldBytes;
        ::chmod(Target.c_str(), mode);
    }

    // The target as it was, and nothing else in its folder.
    void ExpectUntouched()
    {
        EXPECT_EQ(Slurp(Target), OldBytes);
        EXPECT_EQ(Listing(Dir), std::set<std::string>{"out.grf"});
    }

    std::string Dir;
    std::string Target;
    // Set only once a mount has succeeded, so TearDown never unmounts something this test did not
    // mount.
    bool Mounted = false;
};

TEST_F(AtomicFileTest, NewFileGetsTheUmaskModeAndReplacingKeepsModeOwnerAndGroup)
{
    // The umask belongs to the whole process, so the old one is kept to be put back. With 022 a
    // file asked for as 0666 becomes 0644.
    const mode_t mask = ::umask(022);
    WriteFileAtomically(Target, "new\n", 4);
    struct stat info;
    ASSERT_EQ(::stat(Target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);

    // 0640 differs from the 0644 that a new file would get, so a mode that was not carried over is
    // noticed.
    PutOld(0640);
    // Giving a file to another owner takes root. A replacement made by root would belong to root
    // unless the owner and group were copied.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(Target.c_str(), 65534, 65534), 0);
    }
    WriteFileAtomically(Target, "replaced\n", 9);
    ::umask(mask);
    ASSERT_EQ(::stat(Target.c_str(), &info), 0);
    EXPECT_EQ(Slurp(Target), "replaced\n");
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(info.st_uid, 65534u);
        EXPECT_EQ(info.st_gid, 65534u);
    }
    EXPECT_EQ(Listing(Dir), std::set<std::string>{"out.grf"});
}

TEST_F(AtomicFileTest, WritesThroughASymbolicLinkAndKeepsTheLink)
{
    fs::create_directories(Dir + "/real");
    PutOld();
    fs::rename(Target, Dir + "/real/file.grf");
    // A relative link is resolved from the folder that holds the link, here Dir, and not from the
    // working directory.
    fs::create_symlink("real/file.grf", Target);
    WriteFileAtomically(Target, "new\n", 4);
    EXPECT_TRUE(fs::is_symlink(Target));
    EXPECT_EQ(fs::read_symlink(Target), "real/file.grf");
    EXPECT_EQ(Slurp(Dir + "/real/file.grf"), "new\n");
    EXPECT_EQ(Listing(Dir + "/real"), std::set<std::string>{"file.grf"});

    // A link to a file that does not exist yet creates that file.
    fs::create_symlink("real/fresh.grf", Dir + "/dangling");
    WriteFileAtomically(Dir + "/dangling", "fresh\n", 6);
    EXPECT_TRUE(fs::is_symlink(Dir + "/dangling"));
    EXPECT_EQ(Slurp(Dir + "/real/fresh.grf"), "fresh\n");
}

TEST_F(AtomicFileTest, AFailingWriterLeavesTheTargetAndNoTemporaryFile)
{
    PutOld();
    // The writer callback throws after four bytes; its own exception type has to reach the caller.
    EXPECT_THROW(WriteFileAtomically(Target,
                                     [](TStream& out) {
                                         out.Write("half", 4);
                                         throw StreamError("Cannot write stream");
                                     }),
                 StreamError);
    ExpectUntouched();
    EXPECT_EQ(FailsWith(Dir + "/no/such/folder.grf", "x", "Cannot create file " + Dir + "/no/such/folder.grf"), 0);
}

TEST_F(AtomicFileTest, AFullFileSystemLeavesTheTargetByteForByte)
{
    // The mount covers whatever the folder held, so PutOld has to come after it.
    if (::mount("tmpfs", Dir.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    Mounted = true;
    PutOld();
    // 200 KiB cannot fit into the 64 KiB file system, whatever the old file takes up.
    const std::string big(200 * 1024, 'x');
    EXPECT_EQ(FailsWith(Target, big, "Cannot write file " + Target), 0);
    ExpectUntouched();
}

TEST_F(AtomicFileTest, AFileSizeLimitLeavesTheTargetByteForByte)
{
    PutOld();
    // The limit is set in a child because a lowered hard limit cannot be raised again without
    // privilege, and it would hold for every later test.
    const int status = InChild([&] {
        // By default this signal kills the process; ignored, the write beyond the limit fails with
        // an error that the writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return FailsWith(Target, std::string(64 * 1024, 'x'), "Cannot write file " + Target);
    });
    EXPECT_EQ(status, 0);
    ExpectUntouched();
}

TEST_F(AtomicFileTest, AKillInTheMiddleOfWritingLeavesTheTargetByteForByte)
{
    PutOld();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The byte in the pipe is sent after Write has returned but before the callback does, so
        // the kill comes while the writer is still at work.
        WriteFileAtomically(Target, [&](TStream& out) {
            out.Write(std::string(1 << 20, 'x').data(), 1 << 20);
            (void)!::write(ready[1], "!", 1);
            for (;;)
                ::pause();
        });
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // Shows that the child was ended by the kill and did not finish by itself.
    EXPECT_TRUE(WIFSIGNALED(status));
    ExpectUntouched();
}

// Without /proc an unnamed temporary file cannot be linked in: the writer
// uses a named hidden one, which no failure leaves behind either.
TEST_F(AtomicFileTest, WithoutProcANamedTemporaryFileServesAsWell)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "hiding /proc needs root";
    PutOld(0640);
    // Each stage has its own exit code, as assertions made in the child would not reach the
    // parent. 20 means that the setup is not allowed and leads to a skip; 21 to 25 are failures.
    const int status = InChild([&] {
        // The mounts are made private before /proc is covered; otherwise the new mount could
        // spread to the namespace outside.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0)
            return 20;
        if (::access("/proc/self/fd", X_OK) == 0)
            return 21;
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        if (FailsWith(Target, std::string(64 * 1024, 'x'), "Cannot write file " + Target) != 0)
            return 22;
        if (Slurp(Target) != OldBytes || Listing(Dir) != std::set<std::string>{"out.grf"})
            return 23;
        // Four bytes stay below the 4096 byte limit, so this write succeeds although the limit
        // still holds.
        WriteFileAtomically(Target, "new\n", 4);
        struct stat info;
        if (::stat(Target.c_str(), &info) != 0 || (info.st_mode & 07777) != 0640)
            return 24;
        return Slurp(Target) == "new\n" && Listing(Dir) == std::set<std::string>{"out.grf"} ? 0 : 25;
    });
    if (status == 20)
        GTEST_SKIP() << "cannot make a mount namespace here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Slurp(Target), "new\n");
}

// A folder that the user may not write, holding a file that the user may:
// the file is written in place; a new file cannot be created there.
TEST_F(AtomicFileTest, AFolderThatIsNotWritableFallsBackToWritingInPlace)
{
    PutOld();
    const std::string fresh = Dir + "/fresh.grf";
    // 3 and 4 stand apart from the 0, 1 and 2 of FailsWith and from the 10 of a failed change of
    // user.
    auto attempt = [&] {
        try {
            WriteFileAtomically(Target, "new\n", 4);
        } catch (const std::exception&) {
            return 3;
        }
        if (Slurp(Target) != "new\n")
            return 4;
        return FailsWith(fresh, "x", "Cannot create file " + fresh);
    };
    int status;
    // Root is not stopped by permission bits, so the attempt has to run as another user, who owns
    // the file but not the folder.
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody)
            GTEST_SKIP() << "no user 'nobody' to switch to";
        ASSERT_EQ(::chown(Target.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        status = InChild([&] {
            // The user id goes last: after giving up root the process could no longer change its
            // groups.
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
                return 10;
            return attempt();
        });
    } else {
        // Without root the test takes the write bit from its own folder, and gives it back so that
        // TearDown can delete the contents.
        ASSERT_EQ(::chmod(Dir.c_str(), 0555), 0);
        status = attempt();
        ::chmod(Dir.c_str(), 0755);
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Slurp(Target), "new\n");
    EXPECT_EQ(Listing(Dir), std::set<std::string>{"out.grf"});
}

}  // namespace
