// Decimal text of numbers, written straight into a buffer. Most numbers of a
// graph's files and reports are cells and vertex indices of a few digits;
// those are written two digits at a time from a table, in a few
// instructions, where std::to_chars took about 30 for each (a quarter of
// `lintara-cli search --json`'s writing). Larger ones go to std::to_chars.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>

// The most bytes PutDecimal writes: a minus and ten digits.
inline constexpr std::size_t MaxDecimalBytes = 11;

// Writes the digits of n at at (room for MaxDecimalBytes) and returns the
// end.
inline char* PutDecimal(char* at, std::uint32_t n)
{
    static constexpr char Pairs[] =
        "0001020304050607080910111213141516171819"
        "2021222324252627282930313233343536373839"
        "4041424344454647484950515253545556575859"
        "6061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    if (n < 100) {
        if (n < 10) {
            *at = static_cast<char>('0' + n);
            return at + 1;
        }
        std::memcpy(at, Pairs + 2 * n, 2);
        return at + 2;
    }
    if (n < 10000) {
        const std::uint32_t high = n / 100, low = n % 100;
        if (high < 10) {
            *at = static_cast<char>('0' + high);
            std::memcpy(at + 1, Pairs + 2 * low, 2);
            return at + 3;
        }
        std::memcpy(at, Pairs + 2 * high, 2);
        std::memcpy(at + 2, Pairs + 2 * low, 2);
        return at + 4;
    }
    return std::to_chars(at, at + MaxDecimalBytes, n).ptr;
}

inline char* PutDecimal(char* at, std::int32_t n)
{
    if (n >= 0)
        return PutDecimal(at, static_cast<std::uint32_t>(n));
    *at = '-';
    return PutDecimal(at + 1, 0u - static_cast<std::uint32_t>(n));
}
