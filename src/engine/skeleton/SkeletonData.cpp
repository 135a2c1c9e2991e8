/*
 * Turns the JSON and atlas of a skeleton into data that many nodes can share, and finds its
 * animations and skins by name. Both forms of load end in one cache, keyed by the two full paths
 * and the scale. A miss parses the atlas first, because SkeletonReader resolves the JSON's
 * attachments against it. A failed lookup becomes an AssetError that names the skeleton's file.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/base/AssetError.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "engine/skeleton/SkeletonReader.h"

#include <fmt/format.h>

#include <tuple>

namespace torvane {

namespace {

std::string requiredPath(std::string_view file) {
    std::string path = files::fullPath(file);
    if (path.empty())
        throw AssetError(fmt::format("{}: the file is missing", file));
    return path;
}

const auto& named(const auto& map, std::string_view name, std::string_view kind, std::string_view file) {
    const auto found = map.find(name);
    if (found == map.end())
        throw AssetError(fmt::format("{}: there is no {} \"{}\"", file, kind, name));
    return found->second;
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view jsonFile, std::string_view atlasFile,
                                                       float scale) {
    // By full path, as the search paths decide which art set a name means.
    static std::map<std::tuple<std::string, std::string, float>, std::shared_ptr<const SkeletonData>> cache;
    auto& data = cache[{requiredPath(jsonFile), requiredPath(atlasFile), scale}];
    // The entry is null when it is new, and also when an earlier reading threw, so a failed load
    // is tried again on the next call.
    if (!data) {
        const SkeletonAtlas atlas = SkeletonAtlas::parse(files::readText(atlasFile), atlasFile);
        data = std::make_shared<const SkeletonData>(parse(readJson(jsonFile), atlas, scale));
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view name, float scale) {
    return load(fmt::format("{}.json", name), fmt::format("{}.atlas", name), scale);
}

SkeletonData SkeletonData::parse(const Value& json, const SkeletonAtlas& atlas, float scale) {
    return SkeletonReader(atlas, scale).read(json);
}

const SkeletonAnimation& SkeletonData::getAnimation(std::string_view name) const {
    return named(animations, name, "animation", file);
}

const SkeletonData::Skin& SkeletonData::getSkin(std::string_view name) const {
    return named(skins, name, "skin", file);
}

} // namespace torvane
