/*
 * Checks message texts at three depths: LoadStr gives the raw pattern of an id, LoadMessageText
 * fills that pattern with arguments, and FormatMessageText is run alone on small patterns. In a
 * pattern %1 takes the first argument as text, %1!d! takes it as a number, %n becomes CR LF and %%
 * a percent sign. When a pattern cannot be filled, FormatMessageText returns an empty optional,
 * while LoadMessageText returns a fixed fallback text.
 */
#include "Utilfuncs.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace std::string_literals;

TEST(LoadStr, GivesTheRawTextOrNothing)
{
    EXPECT_EQ(LoadStr(StrNotSaved), "Arsip belum disimpan.\r\nSimpan sekarang?");
    EXPECT_EQ(LoadStr(StrBadKeyword), "Kesalahan kata kunci pada arsip: %1");
    EXPECT_EQ(LoadStr(StrBadConnector), "Kesalahan penghubung verteks pada arsip;%nX1=%1!d!  Y1=%2!d!  X2=%3!d!  Y2=%4!d!");
    EXPECT_EQ(LoadStr(0), "");
    EXPECT_EQ(LoadStr(4), "");
}

TEST(LoadMessageText, FillsTheProgramsTexts)
{
    EXPECT_EQ(LoadMessageText(StrNotSaved), "Arsip belum disimpan.\r\nSimpan sekarang?");
    EXPECT_EQ(LoadMessageText(StrBadKeyword, "EDGE"), "Kesalahan kata kunci pada arsip: EDGE");
    EXPECT_EQ(LoadMessageText(StrBadKeyword, ""), "Kesalahan kata kunci pada arsip: ");
    // Percent sequences inside an argument are not expanded, so a keyword that looks like a
    // pattern comes out unchanged.
    EXPECT_EQ(LoadMessageText(StrBadKeyword, "%1%n%%!d!"), "Kesalahan kata kunci pada arsip: %1%n%%!d!");
    // The s suffix keeps all three bytes; as a C string the argument would end at a.
    EXPECT_EQ(LoadMessageText(StrBadKeyword, "a\0b"s), "Kesalahan kata kunci pada arsip: a\0b"s);
    EXPECT_EQ(LoadMessageText(StrBadConnector, 1, 1, 9, 9),
              "Kesalahan penghubung verteks pada arsip;\r\nX1=1  Y1=1  X2=9  Y2=9");
    EXPECT_EQ(LoadMessageText(StrBadConnector, -1, -20, INT_MIN, INT_MAX),
              "Kesalahan penghubung verteks pada arsip;\r\nX1=-1  Y1=-20  X2=-2147483648  Y2=2147483647");
}

TEST(LoadMessageText, FallsBackWhenTheTextCannotBeMade)
{
    const std::string fallback = "message not found";
    EXPECT_EQ(LoadMessageText(0), fallback);
    EXPECT_EQ(LoadMessageText(4, "x"), fallback);
    // Too few arguments or one of the wrong kind gives up the whole message, never a half-filled
    // one.
    EXPECT_EQ(LoadMessageText(StrBadKeyword), fallback);
    EXPECT_EQ(LoadMessageText(StrBadKeyword, 5), fallback);
    EXPECT_EQ(LoadMessageText(StrBadConnector, 1, 2, 3), fallback);
    EXPECT_EQ(LoadMessageText(StrBadConnector, 1, 2, 3, "4"), fallback);
}

struct FormatCase {
    std::string Pattern;
    std::vector<MessageArg> Args;
    // Holds std::nullopt where formatting must fail, which differs from the empty text an empty
    // pattern gives.
    std::optional<std::string> Text;
};

class Format : public testing::TestWithParam<FormatCase> {};

TEST_P(Format, GivesItsText)
{
    EXPECT_EQ(FormatMessageText(GetParam().Pattern, GetParam().Args), GetParam().Text) << GetParam().Pattern;
}

const std::vector<MessageArg> Letters = {"a"s, "b"s, "c"s, "d"s, "e"s, "f"s, "g"s, "h"s, "i"s, "j"s, "k"s, "l"s};

// An insert number has at most two digits: %123 is %12, the letter l, followed by a plain 3. With
// twelve letters, %13 is one past the last argument and fails.
INSTANTIATE_TEST_SUITE_P(Inserts, Format, testing::Values(
    FormatCase{"plain text", {}, "plain text"},
    FormatCase{"", {}, ""},
    FormatCase{"100%% sure%n", {}, "100% sure\r\n"},
    FormatCase{"%2%1%2", {"x"s, "y"s}, "yxy"},
    FormatCase{"%1!s!.", {"x"s}, "x."},
    FormatCase{"[%1!d!]", {std::int32_t{-7}}, "[-7]"},
    FormatCase{"%10|%12|%123", Letters, "j|l|l3"},
    FormatCase{"%1", {"%2"s, "y"s}, "%2"},
    FormatCase{"100%", {}, std::nullopt},
    FormatCase{"%0", {}, std::nullopt},
    FormatCase{"%x", {}, std::nullopt},
    FormatCase{"%1!x!", {std::int32_t{1}}, std::nullopt},
    FormatCase{"%1!d", {std::int32_t{1}}, std::nullopt},
    FormatCase{"%1!d!", {"1"s}, std::nullopt},
    FormatCase{"%1", {std::int32_t{1}}, std::nullopt},
    FormatCase{"%13", Letters, std::nullopt}));
