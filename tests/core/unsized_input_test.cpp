// Files whose size is not fixed, a pipe or a device: a line longer than the
// stream's read limit stops the reader with "Cannot read file NAME" instead
// of filling memory; shorter lines, however many, are read as usual.
#include "fifo_feeder.h"
#include "graphfile.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LimitCase {
    const char* Name;
    std::string Data;
    std::vector<std::string> Lines;  // the lines read before the end or the failure
    bool Fails;
};

// Lines of up to 5 bytes, not counting their line ends.
const LimitCase LimitCases[] = {
    {"at_the_limit", "abcde\r\nfghij\rklmno\n", {"abcde", "fghij", "klmno"}, false},
    {"many_short_lines_beyond_the_limit", "ab\ncd\nef\ngh\nij\nkl\n", {"ab", "cd", "ef", "gh", "ij", "kl"}, false},
    {"last_line_without_end", "ab\nabcde", {"ab", "abcde"}, false},
    {"one_byte_more", "ab\nabcdef\ngh\n", {"ab"}, true},
    {"last_line_one_byte_more", "ab\nabcdef", {"ab"}, true},
    {"no_line_end_at_all", std::string(100, '\0'), {}, true},
};

}  // namespace

TEST(ReadLimit, ALineLongerThanTheLimitFailsWhateverTheBlocks)
{
    for (const LimitCase& c : LimitCases) {
        for (std::size_t buffer : {1, 2, 5, 6, 64}) {
            SCOPED_TRACE(std::string(c.Name) + ", buffer " + std::to_string(buffer));
            MemoryStream in(c.Data);
            in.SetReadLimit(5);
            LineReader reader(in, buffer);
            std::vector<std::string> lines;
            std::string_view line;
            bool failed = false;
            try {
                while (reader.Next(line))
                    lines.emplace_back(line);
            } catch (const StreamError& e) {
                failed = true;
                EXPECT_STREQ(e.what(), "Cannot read stream");
            }
            EXPECT_EQ(failed, c.Fails);
            EXPECT_EQ(lines, c.Lines);
        }
    }
}

class UnsizedFileTest : public ScratchDirTest {
protected:
    UnsizedFileTest() : ScratchDirTest("unsized_file_test") {}

    // The message of the error that reading the file as a graph throws, or
    // "no error"; graph keeps what was read.
    static std::string ReadError(const std::string& path, ZGraph& graph)
    {
        try {
            FileStream in(path, FileStream::Mode::Read);
            ReadGraph(graph, in, {});
        } catch (const FileError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(UnsizedFileTest, OnlyFilesWithoutAFixedSizeHaveALimit)
{
    const std::string plain = Put("plain.grf", "NODE 1 2\n");
    EXPECT_EQ(FileStream(plain, FileStream::Mode::Read).ReadLimit(), SIZE_MAX);
    EXPECT_EQ(FileStream("/dev/zero", FileStream::Mode::Read).ReadLimit(), MaxUnsizedRead);
    const std::string fifo = Dir + "/pipe.grf";
    FifoFeeder feeder(fifo, "NODE 1 2\n");
    ASSERT_TRUE(feeder.Started());
    EXPECT_EQ(FileStream(fifo, FileStream::Mode::Read).ReadLimit(), MaxUnsizedRead);
}

TEST_F(UnsizedFileTest, DevZeroStopsAtTheLimit)
{
    ZGraph g;
    EXPECT_EQ(ReadError("/dev/zero", g), "Cannot read file /dev/zero");
    EXPECT_TRUE(g.Nodes.empty());
}

TEST_F(UnsizedFileTest, AnEndlessLineFromAPipeStopsAtTheLimitAfterTheLinesBeforeIt)
{
    const std::string fifo = Dir + "/endless.grf";
    FifoFeeder feeder(fifo, "NODE 1 2 Ani\nSTART 3 4\nCONNECTOR 1 2 3 4\nNODE 5 6 ", true);
    ASSERT_TRUE(feeder.Started());
    ZGraph g;
    EXPECT_EQ(ReadError(fifo, g), "Cannot read file " + fifo);
    ASSERT_EQ(g.Nodes.size(), 2u);
    EXPECT_STREQ(g.Nodes.front()->GetName(), "Ani");
    EXPECT_EQ(g.Connectors.size(), 1u);
}

TEST_F(UnsizedFileTest, AGraphFromAPipeIsReadWhole)
{
    const std::string fifo = Dir + "/graph.grf";
    FifoFeeder feeder(fifo, "NODE 1 2 Ani\r\nFINISH 3 4 Budi\nCONNECTOR 3 4 1 2");
    ASSERT_TRUE(feeder.Started());
    ZGraph g;
    EXPECT_EQ(ReadError(fifo, g), "no error");
    ASSERT_EQ(g.Nodes.size(), 2u);
    EXPECT_EQ(g.EndNode, g.Nodes.back());
    EXPECT_EQ(g.Connectors.size(), 1u);
}
