#include "objectpool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr std::size_t KiB = 1024;

}  // namespace

TEST(ObjectPool, CarvesInOrderUntilItsPartIsFullThenStartsAfresh)
{
    struct Case {
        std::size_t Size;
        std::size_t Align;
        std::size_t Place;  // bytes from one object to the next
    };
    for (const Case& c : {Case{64, 64, 64}, Case{32, 16, 32}, Case{20, 8, 24}, Case{4, 4, 8}}) {
        SCOPED_TRACE(c.Size);
        AddressRange space(512 * KiB, 4 * KiB);
        ASSERT_EQ(space.Bytes(), 512 * KiB);
        // The second half of the range, as a graph gives its edges.
        char* const start = space.Start() + space.Bytes() / 2;
        ObjectPool pool(start, space.Bytes() / 2, c.Size, c.Align);
        std::vector<char*> places;
        for (;;) {
            char* place;
            try {
                place = static_cast<char*>(pool.Allocate());
            } catch (const std::bad_alloc&) {
                break;
            }
            ASSERT_EQ(place, start + places.size() * c.Place);
            std::memset(place, 0xA5, c.Size);  // memory is there
            places.push_back(place);
        }
        EXPECT_EQ(places.size(), space.Bytes() / 2 / c.Place);
        // Full stays full, and the free list still works.
        EXPECT_THROW(pool.Allocate(), std::bad_alloc);
        pool.Free(places[7]);
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_EQ(pool.Allocate(), places[7]);
#endif

        // Emptied, it starts again at the front, on fresh zeroed memory.
        pool.Release();
        char* again = static_cast<char*>(pool.Allocate());
        EXPECT_EQ(again, start);
        EXPECT_EQ(again[0], 0);
    }
}

TEST(AddressRange, TakesLessWhenTheSystemRefusesTheWholeRequest)
{
    // More than any machine's address space: refused whole, granted halved.
    const std::size_t huge = std::size_t{1} << 62;
    AddressRange space(huge, std::size_t{1} << 20);
    EXPECT_LT(space.Bytes(), huge);
    EXPECT_GE(space.Bytes(), std::size_t{1} << 20);
    EXPECT_THROW(AddressRange(huge, huge / 2), std::bad_alloc);
}
