// Files compressed with gzip (".graphml.gz", ".gv.gz", ".grf.gz", ...):
// any graph file that starts with gzip's magic bytes is decompressed with
// zlib before it is read, whatever its format. The decompressed size is
// bounded (GunzipLimit) so that a small hostile file cannot fill the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Whether the bytes start as gzip data does (1f 8b).
bool IsGzip(std::string_view head);
// Whether the file starts with gzip's magic bytes; false when it cannot be
// read or is not a regular file (a pipe's bytes are read once, by the reader).
bool IsGzipFile(const std::string& fileName);

// The most a file may grow to when decompressed: 4 GiB, or half the
// machine's memory where that is less.
std::uint64_t GunzipLimit();

// The data decompressed (one gzip member or several in a row). Throws
// FormatError naming fileName when the data is damaged or would grow past limit.
std::string Gunzip(std::string_view compressed, const std::string& fileName, std::uint64_t limit = GunzipLimit());

// The first at most maxBytes of the data decompressed, as far as it can be
// decompressed (for telling the format by the content); never throws for
// damaged data.
std::string GunzipHead(std::string_view compressed, std::size_t maxBytes);

// The file name without a final ".gz" (any letter case); as it is otherwise.
std::string WithoutGz(const std::string& fileName);
