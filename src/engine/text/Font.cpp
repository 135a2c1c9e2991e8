/*
 * Hands out shared fonts from a cache that lives as long as the program, choosing the kind by the
 * file's ending.
 */
#include "engine/text/Font.h"

#include "engine/base/AssetError.h"
#include "engine/files/Files.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"

#include <fmt/format.h>

#include <map>
#include <memory>

namespace torvane {

const Font& Font::get(std::string_view file, float size) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;

    const std::string path = files::fullPath(file);
    if (path.empty())
        throw AssetError(fmt::format("{}: the font is missing", file));

    const bool isTrueType = file.ends_with(".ttf");
    // Sizes 23.2 and 24 share one TrueType font of 24 pixels, while a bitmap font gets key 0
    // whatever size is asked.
    const int pixels = isTrueType ? static_cast<int>(std::ceil(size)) : 0;
    auto& font = fonts[{path, pixels}];
    if (!font && isTrueType)
        font = std::make_unique<TrueTypeFont>(path, pixels);
    else if (!font)
        font = std::make_unique<BitmapFont>(path);
    return *font;
}

} // namespace torvane
