#include "check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void LintaraAssertFailed(const char* condition, const char* file, int line)
{
    // Name the module as the file name without folders and extension.
    const char* base = std::strrchr(file, '/');
    base = base ? base + 1 : file;
    const char* dot = std::strrchr(base, '.');
    const int length = dot ? static_cast<int>(dot - base) : static_cast<int>(std::strlen(base));
    std::fprintf(stderr, "Assertion failed: %s, module %.*s, line %d\n", condition, length, base, line);
    std::fflush(stderr);
    std::abort();
}
