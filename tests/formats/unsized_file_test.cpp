// Files without a fixed size, a pipe or a device, given to the readers:
// endless input stops with an error instead of filling memory (the readers
// that take the whole file in memory stop after MaxUnsizedRead bytes with
// "Cannot read file NAME"), and a graph through a pipe reads as from a file.
#include "fifo_feeder.h"
#include "formats_fixture.h"

#include <stdexcept>

namespace {

// The message of whatever reading throws, or "no error".
std::string ReadFailure(const std::string& path, GraphFormat format)
{
    try {
        ReadGraphFile(path, format, {});
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

const char* const Example = "START 0 0 Ani\nNODE 3 -2 Budi\nFINISH -4 5\nCONNECTOR 0 0 3 -2\nCONNECTOR 3 -2 -4 5\n";

}  // namespace

TEST_F(FormatsTest, DevZeroIsRefusedByEveryReader)
{
    for (const FormatInfo& info : GraphFormats()) {
        SCOPED_TRACE(info.Name);
        const std::string message = ReadFailure("/dev/zero", info.Format);
        EXPECT_NE(message, "no error");
        // The whole-file readers meet no syntax before the limit.
        if (info.Format == GraphFormat::Grf || info.Format == GraphFormat::Csv || info.Format == GraphFormat::Json) {
            EXPECT_EQ(message, "Cannot read file /dev/zero");
        }
    }
}

TEST_F(FormatsTest, AnEndlessPipeStopsAtTheLimit)
{
    const struct {
        GraphFormat Format;
        const char* Head;
        char Fill;
    } cases[] = {
        {GraphFormat::Csv, "source,target\r\na,b\r\n\"c", 'x'},
        {GraphFormat::Json, "{\"nodes\": [", ' '},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(InfoOf(c.Format).Name);
        const std::string fifo = Dir + "/endless." + InfoOf(c.Format).Name;
        FifoFeeder feeder(fifo, c.Head, true, c.Fill);
        ASSERT_TRUE(feeder.Started());
        EXPECT_EQ(ReadFailure(fifo, c.Format), "Cannot read file " + fifo);
    }
}

TEST_F(FormatsTest, AGraphThroughAPipeReadsAsFromAFile)
{
    const auto graph = GraphOf(Example);
    for (const FormatInfo& info : GraphFormats()) {
        SCOPED_TRACE(info.Name);
        const std::string file = Dir + "/graph." + info.Name;
        WriteGraphFile(*graph, file, info.Format);
        const std::string fifo = Dir + "/pipe." + info.Name;
        FifoFeeder feeder(fifo, Slurp(file));
        ASSERT_TRUE(feeder.Started());
        EXPECT_EQ(GrfOf(*ReadGraphFile(fifo, info.Format, {})), GrfOf(*ReadGraphFile(file, info.Format, {})));
    }
}
