/*
 * Turns an object's address into the signed 32-bit count of 16-byte steps from the list that an
 * entry stores.
 */
#include "linklist.h"

#include "check.h"

#include <limits>

std::int32_t LinkList::Offset(const void* object) const
{
    const std::intptr_t distance = reinterpret_cast<std::intptr_t>(object) - reinterpret_cast<std::intptr_t>(this);
    LINTARA_ASSERT(distance % Step == 0);
    // An object 64 bytes below the list gives -4.
    const std::intptr_t steps = distance / Step;
    LINTARA_ASSERT(steps >= std::numeric_limits<std::int32_t>::min() && steps <= std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(steps);
}
