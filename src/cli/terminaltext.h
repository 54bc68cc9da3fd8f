// Text that lintara-cli prints for people: names and messages taken from a
// file must not drive the terminal.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// bytes with every control character written out, so that printing it
// cannot move the cursor, retitle the window or turn the text around:
// C0 controls (but LF), DEL and bytes 0x80-0x9F that are not part of a
// UTF-8 character become \xNN ("\x1B"); the C1 controls U+0080-U+009F and
// the bidirectional embeddings, overrides and isolates U+202A-U+202E,
// U+2066-U+2069 become \u{NNNN} ("\u{202E}"). Everything else is kept.
std::string TerminalText(std::string_view bytes);

}  // namespace cli
