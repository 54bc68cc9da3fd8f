// The atomic writer's last edges: the hidden temporary files that a killed
// writer leaves behind where /proc is missing, and loops of symbolic links.
#include "atomicfile.h"

#include "../scratch_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::set<std::string> Listing(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

void Write(const std::string& target, const std::string& bytes)
{
    WriteFileAtomically(target, bytes.data(), bytes.size());
}

// Hides /proc from this process (a mount namespace of its own); false when
// that is not allowed here.
bool HideProc()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") == 0 && ::access("/proc/self/fd", X_OK) != 0;
}

// A writer of target in a child process without /proc, stopped in the middle
// of writing; kill it with Kill().
class StoppedWriter {
public:
    explicit StoppedWriter(const std::string& target)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        std::fflush(nullptr);
        Pid = ::fork();
        if (Pid == 0) {
            if (!HideProc())
                ::_exit(20);
            WriteFileAtomically(target, [&](TStream& out) {
                out.Write("half", 4);
                (void)!::write(ready[1], "!", 1);
                for (;;)
                    ::pause();
            });
            ::_exit(0);
        }
        char c = 0;
        Started = ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~StoppedWriter() { Kill(); }
    // False when the child could not hide /proc (not root, say).
    bool Writing() const { return Started; }
    void Kill()
    {
        if (Pid <= 0)
            return;
        ::kill(Pid, SIGKILL);
        ::waitpid(Pid, nullptr, 0);
        Pid = -1;
    }

private:
    pid_t Pid = -1;
    bool Started = false;
};

class AtomicLeftoversTest : public ScratchDirTest {
protected:
    AtomicLeftoversTest() : ScratchDirTest("atomic_leftovers") {}
};

// A kill -9 in the middle of a write without /proc leaves the named
// temporary; while its writer lives, other writes of the target leave it
// alone; once it is dead, the next write of the target removes it.
TEST_F(AtomicLeftoversTest, TheNextWriteRemovesTheTemporaryOfAKilledWriterButNotOfALiveOne)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "hiding /proc needs root";
    const std::string target = Dir + "/graf.grf";
    Write(target, "old\n");
    StoppedWriter writer(target);
    if (!writer.Writing())
        GTEST_SKIP() << "cannot make a mount namespace here";
    ASSERT_EQ(Listing(Dir).size(), 2u) << "the stopped writer's temporary file";

    Write(target, "while it writes\n");
    EXPECT_EQ(Listing(Dir).size(), 2u) << "a live writer's temporary file was taken";
    EXPECT_EQ(Slurp(target), "while it writes\n");

    writer.Kill();
    EXPECT_EQ(Listing(Dir).size(), 2u) << "a kill removes nothing";
    Write(target, "after the kill\n");
    EXPECT_EQ(Listing(Dir), std::set<std::string>{"graf.grf"});
    EXPECT_EQ(Slurp(target), "after the kill\n");
}

// Only this target's temporaries that nobody writes go: files of the
// pattern ".NAME." and ten letters or digits, regular and unlocked.
TEST_F(AtomicLeftoversTest, OnlyUnlockedTemporariesOfTheSameTargetAreRemoved)
{
    const std::string target = Dir + "/graf.grf";
    struct Case {
        const char* Name;
        bool Removed;
    };
    const Case cases[] = {
        {".graf.grf.a1b2c3d4e5", true},    // a dead writer's
        {".graf.grf.zzzzzzzzz9", true},
        {".graf.grf.a1b2c3d4e", false},    // nine letters: not ours
        {".graf.grf.a1b2c3d4e5f", false},  // eleven
        {".graf.grf.A1B2C3D4E5", false},   // capitals are never made
        {".graf.grf.a1b2c3-4e5", false},
        {"graf.grf.a1b2c3d4e5", false},    // not hidden
        {".lain.grf.a1b2c3d4e5", false},   // another target's
        {".graf.grf.locked0000", false},   // its writer holds the lock
        {".graf.grf.link000000", false},   // a symbolic link
        {".graf.grf.folder0000", false},   // a folder
    };
    for (const Case& c : cases)
        Put(c.Name, "temporary");
    fs::remove(Dir + "/.graf.grf.link000000");
    fs::create_symlink("graf.grf", Dir + "/.graf.grf.link000000");
    fs::remove(Dir + "/.graf.grf.folder0000");
    fs::create_directory(Dir + "/.graf.grf.folder0000");
    const int held = ::open((Dir + "/.graf.grf.locked0000").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    Write(target, "new\n");
    ::close(held);
    const std::set<std::string> left = Listing(Dir);
    for (const Case& c : cases)
        EXPECT_EQ(left.count(c.Name) == 0, c.Removed) << c.Name;
    EXPECT_EQ(Slurp(target), "new\n");
}

// A loop of links names no file: writing it fails and leaves the links.
TEST_F(AtomicLeftoversTest, ALoopOfSymbolicLinksIsAnErrorAndStaysALoop)
{
    fs::create_symlink("b.grf", Dir + "/a.grf");
    fs::create_symlink("a.grf", Dir + "/b.grf");
    fs::create_symlink("self.grf", Dir + "/self.grf");
    for (const std::string name : {"a.grf", "self.grf"}) {
        const std::string path = Dir + "/" + name;
        try {
            Write(path, "new\n");
            ADD_FAILURE() << name << " was written";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot create file " + path);
            EXPECT_EQ(error.Reason(), std::strerror(ELOOP));
        }
    }
    EXPECT_EQ(fs::read_symlink(Dir + "/a.grf"), "b.grf");
    EXPECT_EQ(fs::read_symlink(Dir + "/b.grf"), "a.grf");
    EXPECT_EQ(fs::read_symlink(Dir + "/self.grf"), "self.grf");
    EXPECT_EQ(Listing(Dir), (std::set<std::string>{"a.grf", "b.grf", "self.grf"}));
}

}  // namespace
