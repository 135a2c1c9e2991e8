// An outline font, drawn at one size.

#include "Fuzzing.h"
#include "engine/text/TrueTypeFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvane;
    // The font is opened by path, so the input has to be on disk first.
    const std::string path = fuzzing::writeScratchFile("fuzz.ttf", fuzzing::asText(data, size));
    fuzzing::expectClearRefusal("fuzz.ttf", [&] {
        const TrueTypeFont font(path, 24);
        // The last one is an Arabic letter, which takes the lookup beyond ASCII.
        for (const char32_t character : {U'A', U'g', U' ', char32_t(0x0628)})
            font.findGlyph(character);
        font.getKerning(U'A', U'V');
    });
    return 0;
}
