// The whole content of a file, for the readers that parse text in memory.
#pragma once

#include <string>

// Throws FileError "Cannot open file NAME" or "Cannot read file NAME".
std::string ReadFileBytes(const std::string& fileName);
