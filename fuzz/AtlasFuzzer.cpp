// A texture atlas: a plist of pages and their frames, whose pages must be PNG files beside it.

#include "Fuzzing.h"
#include "engine/files/Plist.h"
#include "engine/render/Pictures.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvane;
    // The smallest PNG header that the atlas reader accepts for a 4 x 4 page.
    static const std::string page = fuzzing::writeScratchFile(
        "page.png", std::string_view("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04", 24));
    fuzzing::expectClearRefusal("fuzz.plist", [&] {
        pictures::addAtlas(parsePlist(fuzzing::asText(data, size), "fuzz.plist"), fuzzing::scratchFolder().string());
        // A frame that the atlas takes lies on its page.
        if (const SpriteFrame* frame = pictures::findFrame("a")) {
            const Rect& pixels = frame->pixels;
            if (!(pixels.width >= 0 && pixels.height >= 0 && pixels.x >= 0 && pixels.y >= 0 &&
                  pixels.maxX() <= static_cast<float>(frame->texture->getWidth()) &&
                  pixels.maxY() <= static_cast<float>(frame->texture->getHeight())))
                std::abort();
        }
    });
    pictures::clear();
    return 0;
}
