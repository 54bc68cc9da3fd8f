// The whole content of a file, for the readers that parse text in memory;
// gzip data is decompressed (gzipfile.h).
#pragma once

#include <string>

// Throws FileError "Cannot open file NAME" or "Cannot read file NAME", the
// latter also for a file that is not a regular file (a pipe, a device) and
// gives more than MaxUnsizedRead bytes; throws FormatError for damaged or
// oversized gzip data.
std::string ReadFileBytes(const std::string& fileName);

// Whether the name is of a regular file, which can be opened and read more
// than once; a pipe or a device gives its bytes once.
bool IsRegularFile(const std::string& fileName);
