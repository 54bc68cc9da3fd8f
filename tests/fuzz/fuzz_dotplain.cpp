// Fuzzes the plain DOT reader (dotplain.h) against cgraph: whatever the
// bytes, when the plain reader reads them, cgraph reads them too and gives
// the same vertices, names, positions, edges and marks; anything else
// aborts.
#include "dot.h"
#include "dotplain.h"
#include "imported_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<ImportedGraph> plain = ReadPlainDot(bytes);
    if (!plain)
        return 0;
    static const std::string path = "/tmp/fuzz_dotplain." + std::to_string(::getpid()) + ".gv";
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    } else {
        std::abort();
    }
    std::string cgraph;
    try {
        cgraph = ImportedText(ReadDotWithCgraph(path));
    } catch (const std::exception& e) {
        cgraph = std::string("error: ") + e.what();
    }
    const std::string ours = ImportedText(*plain);
    if (cgraph != ours) {
        std::fprintf(stderr, "fuzz_dotplain: cgraph reads it otherwise\n--- cgraph:\n%s\n--- plain reader:\n%s\n",
                     cgraph.c_str(), ours.c_str());
        std::abort();
    }
    return 0;
}
