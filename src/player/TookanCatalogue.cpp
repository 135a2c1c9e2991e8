/*
 * Looks up a bird's data by name: its plist entry, one stat within that entry, and the skin it
 * wears.
 */
#include "player/TookanCatalogue.h"

#include "core/Game.h"
#include "engine/files/Plist.h"
#include "objects/Frames.h"

namespace torvane {

Value readTookanEntry(std::string_view birdName) {
    return readPlist("tookans.plist")[birdName];
}

const Value& statOf(const Value& tookanEntry, int index) {
    return tookanEntry[formatName("stat%d", index + 1)];
}

const std::string& wornSkinOf(const std::string& birdName) {
    const auto& skins = game().tookanSkins.at(birdName);
    const int worn = saved().currentSkinOf(birdName);
    // A saved index outside the list falls back to skin 0, so the list must hold at least one
    // skin.
    return skins[worn >= 0 && worn < std::ssize(skins) ? worn : 0].name;
}

} // namespace torvane
