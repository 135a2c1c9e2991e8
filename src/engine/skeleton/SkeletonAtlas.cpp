/*
 * Reads the text of an atlas into pages and the regions on them. The text is first cut into
 * blocks, a name with the fields under it. A block whose name follows a blank line opens a page,
 * and the blocks after it are regions of that page until the next one opens.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include "engine/files/Numbers.h"
#include "engine/files/ValuePlace.h"

#include <algorithm>

namespace torvane {

namespace {

/// A name with the "key: value" lines under it.
struct Block {
    std::string name;
    bool opensPage = false;
    ValueMap fields;
};

std::vector<Block> splitIntoBlocks(std::string_view text, const ValuePlace& file) {
    std::vector<Block> blocks;
    // The start of the text counts as a blank line, so the first name opens a page, and parse has
    // a page at hand for the regions that follow.
    bool afterBlankLine = true;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // The last line may lack its line break; find then gives npos, which is cut to the length
        // of the text.
        end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmed(text.substr(start, end - start));
        if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            if (blocks.empty())
                file.failAt(text, start, "expected the name of a picture file");
            const std::string key(trimmed(line.substr(0, colon)));
            const std::string value(trimmed(line.substr(colon + 1)));
            blocks.back().fields[key] = file.inside(blocks.back().name).inside(key).stamp(value);
        } else if (!line.empty()) {
            blocks.push_back({std::string(line), afterBlankLine, {}});
        }
        afterBlankLine = line.empty();
    }
    return blocks;
}

Size readSize(const Value& value) {
    const Vec2 size = value.asPoint();
    if (size.x <= 0 || size.y <= 0)
        value.fail("a size must be positive");
    return {size.x, size.y};
}

SkeletonAtlas::Region readRegion(const Value& fields, std::size_t page, Size pageSize) {
    if (fields.get("rotate", false).asBool())
        fields.fail("rotated regions are not supported");
    // An untrimmed region can leave out orig and offset: its full size is then its size on the
    // page, with no shift.
    const SkeletonAtlas::Region region{.page = page,
                                       .topLeft = fields["xy"].asPoint(),
                                       .size = readSize(fields["size"]),
                                       .untrimmedSize = readSize(fields.get("orig", fields["size"])),
                                       .trimOffset = fields.get("offset", "0,0").asPoint()};
    const Rect pageArea{{}, pageSize};
    if (!pageArea.contains(region.topLeft) ||
        !pageArea.contains({region.topLeft.x + region.size.width, region.topLeft.y + region.size.height}))
        fields.fail("lies outside its page");
    return region;
}

} // namespace

SkeletonAtlas SkeletonAtlas::parse(std::string_view text, std::string_view name) {
    const ValuePlace file(name);
    SkeletonAtlas atlas;
    for (Block& block : splitIntoBlocks(text, file)) {
        const Value fields = file.inside(block.name).stamp(std::move(block.fields));
        // The page opened last is the one that regions belong to, so its index is the count less
        // one: 1 for regions of the second page. A repeated region name replaces the earlier
        // region.
        if (block.opensPage)
            atlas.pages.push_back({block.name, readSize(fields["size"])});
        else
            atlas.regions[block.name] = readRegion(fields, atlas.pages.size() - 1, atlas.pages.back().size);
    }
    return atlas;
}

} // namespace torvane
