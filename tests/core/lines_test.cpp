// LineReader finds line ends with memchr, remembering the next LF and the
// next CR of its block: a text of every kind of line end, read through
// blocks of many sizes, gives the lines a plain byte-by-byte split gives.
// FileStream tells a reader how many bytes are left, so that it can size its
// tables once.
#include "lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The lines of text as the file format splits them: LF, CR LF or CR ends one.
std::vector<std::string> PlainSplit(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
            open = true;
        }
    }
    if (open)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> ReadAll(const std::string& text, std::size_t bufferSize)
{
    MemoryStream in(text);
    LineReader reader(in, bufferSize);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.Next(line))
        lines.emplace_back(line);
    return lines;
}

// Lines of 0 to 40 bytes, each ended by LF, CR LF or CR at random, runs of
// one kind of end among them (a block without any CR, or without any LF).
std::string MixedText(unsigned seed)
{
    std::mt19937 random(seed);
    std::string text;
    const char* const ends[] = {"\n", "\r\n", "\r"};
    for (int run = 0; run < 60; ++run) {
        const int kind = static_cast<int>(random() % 4);  // 3: mixed
        for (int i = 0; i < 50; ++i) {
            text.append(random() % 41, static_cast<char>('a' + random() % 26));
            text += ends[kind == 3 ? random() % 3 : static_cast<unsigned>(kind)];
        }
    }
    text += "last line without an end";
    return text;
}

TEST(LineReader, FindsEveryLineEndOfAMixedText)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::string text = MixedText(seed);
        const std::vector<std::string> expected = PlainSplit(text);
        for (std::size_t size : {1, 2, 3, 7, 64, 1000, 4096, 64 * 1024})
            EXPECT_EQ(ReadAll(text, size), expected) << "seed " << seed << ", blocks of " << size;
    }
}

TEST(LineReader, CrLfSplitByABlockEndIsOneLineEnd)
{
    // The CR ends one block, its LF begins the next: one line end, and the
    // LF is not taken for an empty line.
    for (std::size_t size : {2, 4, 5})
        EXPECT_EQ(ReadAll("abc\r\ndef\r\n\r\ng", size), (std::vector<std::string>{"abc", "def", "", "g"})) << size;
}

TEST(SizeHint, AFileTellsWhatIsLeftAPipeNothing)
{
    const std::string dir = testing::TempDir() + "/lines_test_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string name = dir + "/a.grf";
    {
        FileStream out(name, FileStream::Mode::Create);
        out.Write("NODE 1 2 \nNODE 3 4 \n", 20);
        out.Close();
    }
    FileStream in(name, FileStream::Mode::Read);
    EXPECT_EQ(in.SizeHint(), 20u);
    char bytes[8];
    ASSERT_EQ(in.Read(bytes, sizeof bytes), sizeof bytes);
    EXPECT_EQ(in.SizeHint(), 12u);
    while (in.Read(bytes, sizeof bytes) > 0) {
    }
    EXPECT_EQ(in.SizeHint(), 0u);

    // An open descriptor taken over part way through.
    const int fd = ::open(name.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::lseek(fd, 5, SEEK_SET), 5);
    EXPECT_EQ(FileStream(fd, name).SizeHint(), 15u);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[1]);
    EXPECT_EQ(FileStream(ends[0], "pipe").SizeHint(), 0u);

    MemoryStream memory("abcdef");
    memory.Seek(2);
    EXPECT_EQ(memory.SizeHint(), 4u);
    std::filesystem::remove_all(dir);
}

}  // namespace
