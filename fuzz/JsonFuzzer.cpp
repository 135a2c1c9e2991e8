// JSON: the text table, the glyph table and skeletons.

#include "Fuzzing.h"
#include "engine/files/Json.h"
#include "engine/files/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvane;
    fuzzing::expectClearRefusal("fuzz.json", [&] {
        fuzzing::readEveryValue(parseJson(fuzzing::asText(data, size), "fuzz.json"), "fuzz.json");
    });
    return 0;
}
