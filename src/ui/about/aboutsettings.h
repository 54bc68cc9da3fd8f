// The About box's three settings: the web address it shows and opens, the
// address its mail link writes to, and its copyright line.
#pragma once

namespace AboutSettings {

inline constexpr char WebAddress[] = "https://lintara.github.io";
inline constexpr char ContactAddress[] = "lintara@example.org";
inline constexpr char CopyrightLine[] = "Copyright \u00a9 2026 Lintara";

} // namespace AboutSettings
