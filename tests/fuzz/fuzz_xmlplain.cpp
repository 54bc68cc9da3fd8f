// Fuzzes the plain XML scanner of the GraphML reader (xmlplain.h) against
// expat: whatever the bytes, when the scanner reads them, expat reads them
// too and reports the same elements, attributes and text, also when the
// bytes come a few at a time; anything else aborts. The first byte of the
// input chooses the size of those few.
#include "xml_events.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t block = 1 + data[0] % 16;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const xml_events::Outcome plain = xml_events::Plain(bytes);
    const xml_events::Outcome pieces = xml_events::Plain(bytes, block);
    if (plain.Read != pieces.Read || (plain.Read && plain.Log != pieces.Log)) {
        std::fprintf(stderr, "fuzz_xmlplain: read whole and in blocks of %zu, the events differ\n", block);
        std::abort();
    }
    if (!plain.Read)
        return 0;
    const std::string expat = xml_events::Expat(bytes);
    if (expat != plain.Log) {
        std::fprintf(stderr, "fuzz_xmlplain: expat %s\n--- expat:\n%s\n--- scanner:\n%s\n",
                     expat == "error" ? "refuses the document" : "reports other events", expat.c_str(), plain.Log.c_str());
        std::abort();
    }
    return 0;
}
