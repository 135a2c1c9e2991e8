// A bitmap font: the text ".fnt" file, whose pages must be PNG files beside it.

#include "Fuzzing.h"
#include "engine/text/BitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvane;
    static const std::string page = fuzzing::writeScratchFile(
        "page.png", std::string_view("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40", 24));
    const std::string path = fuzzing::writeScratchFile("fuzz.fnt", fuzzing::asText(data, size));
    fuzzing::expectClearRefusal("fuzz.fnt", [&] {
        const BitmapFont font(path);
        for (const char32_t character : {U'A', U'a', U' ', U'0', char32_t(0xFE8E)})
            font.findGlyph(character);
        font.getKerning(U'A', U'V');
    });
    return 0;
}
