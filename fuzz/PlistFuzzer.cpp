// Property lists: definitions, physics shapes, atlases and particles.

#include "Fuzzing.h"
#include "engine/files/Plist.h"
#include "engine/files/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvane;
    fuzzing::expectClearRefusal("fuzz.plist", [&] {
        fuzzing::readEveryValue(parsePlist(fuzzing::asText(data, size), "fuzz.plist"), "fuzz.plist");
    });
    return 0;
}
