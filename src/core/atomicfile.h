// Every file the program writes (a graph it saves, a picture, an export)
// is written by WriteFileAtomically: readers and a crash see either the old
// file or the whole new one, never a part.
//
// How: the bytes go to a temporary file in the target's folder (an unnamed
// O_TMPFILE file where the file system allows it, else a hidden file with a
// unique name), which is flushed, fsynced and then renamed over the target.
// On any failure the temporary file is removed and the target stays byte for
// byte as it was. The writer locks its temporary file (flock) until it is in
// place; a kill can leave a named one behind (".NAME.xxxxxxxxxx", when /proc
// is missing), and the next write of the same target removes those of its
// temporaries that are ours and no longer locked.
//
// - An existing target keeps its permission bits and, when the program runs
//   as root, its owner and group. A new file gets 0666 less the umask.
// - A symbolic link is written through: the file it points at is replaced
//   and the link stays a link. A loop of links is an error ("Cannot create
//   file NAME"), and stays as it is.
// - An existing target that is not a regular file (a device, a pipe) is
//   written in place.
// - When the folder is not writable but the file is, the file is written in
//   place (truncated and rewritten): the save still works, but without the
//   guarantee above.
//
// Failures throw FileError naming the target as given: "Cannot create file
// NAME" when no file can be opened for writing, "Cannot write file NAME"
// when the bytes cannot be written and stored. Exceptions of the callback
// propagate after the clean-up.
#pragma once

#include "stream.h"

#include <functional>
#include <string>

// Calls write with a stream into the new file, then puts the file in place.
// newFileMode, when not negative, is the permission of a file that did not
// exist yet (0600 for a private one), instead of 0666 less the umask.
void WriteFileAtomically(const std::string& fileName, const std::function<void(TStream&)>& write,
                         int newFileMode = -1);

// Writes bytes as the whole content of the file.
void WriteFileAtomically(const std::string& fileName, const void* bytes, std::size_t count);
