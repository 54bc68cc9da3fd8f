// UTF-8 for the readers and writers that turn character numbers (entities,
// Latin-1 bytes) into text.
#pragma once

#include <string>

// Appends the shortest UTF-8 of the character; code is at most 0x1FFFFF.
void AppendUtf8(std::string& out, char32_t code);
