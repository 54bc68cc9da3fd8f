// Internal preconditions. A failed check reports the condition text, the
// source module and the line, and ends the program. Checks stay on in
// release builds: none of them can be reached by user input or file content.
#pragma once

[[noreturn]] void LintaraAssertFailed(const char* condition, const char* file, int line);

#define LINTARA_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : LintaraAssertFailed(#condition, __FILE__, __LINE__))
