/*
 * Passes the caller's function a temporary file's stream, and removes that file before passing an
 * exception on.
 */
#include "filewrite.h"

#include <cstdio>

void WriteFileAtomically(const std::string& fileName, const std::function<void(TStream&)>& write)
{
    const std::string temporary = fileName + ".lintara-new";
    try {
        FileStream out(temporary, FileStream::Mode::Create);
        write(out);
        // Closing inside the try lets its exceptions prevent the rename below.
        out.Close();
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
    if (std::rename(temporary.c_str(), fileName.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw FileError("Cannot create file " + fileName, fileName);
    }
}
