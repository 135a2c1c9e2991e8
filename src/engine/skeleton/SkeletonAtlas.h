#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// Says where the pictures of a skeleton lie in its sheets. In the text form a blank line and a picture file open a
/// page ("size: w,h"), and each further name opens a region ("xy", "size", and "orig" and "offset" if it was trimmed).
struct SkeletonAtlas {
    struct Page {
        std::string file;
        Size size;
    };

    /// In pixels of its page.
    struct Region {
        std::size_t page = 0;
        Vec2 topLeft;
        Size size;
        Size untrimmedSize;
        /// What was trimmed off the left and the bottom.
        Vec2 trimOffset;
    };

    /// Throws an AssetError that calls the text `name` when it is malformed.
    static SkeletonAtlas parse(std::string_view text, std::string_view name);

    std::vector<Page> pages;
    std::map<std::string, Region, std::less<>> regions;
};

} // namespace torvane
