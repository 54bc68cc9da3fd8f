#include "decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <string>

namespace {

template <class Number>
std::string Put(Number n)
{
    char text[MaxDecimalBytes + 5];
    std::memset(text, '#', sizeof text);
    char* end = PutDecimal(text, n);
    EXPECT_EQ(end[0], '#') << "wrote past the number";
    return std::string(text, static_cast<std::size_t>(end - text));
}

template <class Number>
std::string Expected(Number n)
{
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, n).ptr;
    return std::string(text, static_cast<std::size_t>(end - text));
}

}  // namespace

// Every number of up to five digits, each side of zero, and the edges of the
// table's cases and of the 32-bit range give std::to_chars's text.
TEST(PutDecimal, WritesWhatToCharsWrites)
{
    for (std::int32_t n = -100000; n <= 100000; ++n)
        ASSERT_EQ(Put(n), Expected(n)) << n;
    for (const std::uint32_t n : {0u, 9u, 10u, 99u, 100u, 999u, 1000u, 9999u, 10000u, 4294967295u})
        EXPECT_EQ(Put(n), Expected(n));
    for (const std::int32_t n : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min() + 1,
                                 std::numeric_limits<std::int32_t>::max()})
        EXPECT_EQ(Put(n), Expected(n));
    EXPECT_EQ(Put(std::numeric_limits<std::int32_t>::min()).size(), MaxDecimalBytes);
}
