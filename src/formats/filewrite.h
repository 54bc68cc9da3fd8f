// The one way the formats write a file: the bytes go to a temporary file in
// the same folder, which replaces the file only when everything was written,
// so that a failed write leaves the old file as it was.
#pragma once

#include "stream.h"

#include <functional>
#include <string>

// Calls write with a stream into the new file; throws FileError when the
// file cannot be created or written (and rethrows what write throws).
void WriteFileAtomically(const std::string& fileName, const std::function<void(TStream&)>& write);
