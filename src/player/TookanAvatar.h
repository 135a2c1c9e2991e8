#pragma once

#include "engine/skeleton/SkeletonNode.h"

#include <functional>
#include <string>
#include <string_view>

namespace torvane {

class LoadingBar;

/// A bird as the menus and the HUD show it: in its chosen skin, at its own pace, and outside any fight.
class TookanAvatar : public SkeletonNode {
public:
    struct tookanStat {
        std::string name;
        std::string abbr;
        float value = 0;
        int price = 0;
        /// By upgrade level. Both are empty until a user of the record fills them in.
        std::function<float(int)> valueFunction{};
        std::function<float(int)> priceFunction{};
    };

    struct tookanProperties {
        std::string name;
        /// Its place on the upgrade screen; both count from 1.
        int rank = 0;
        int position = 0;
        /// The base name of the skeleton's files.
        std::string skin;
        tookanStat stat1;
        tookanStat stat2;
        tookanStat stat3;
        float avatarScale = 1;
        float posModifX = 0;
        float posModifY = 0;
        float contentSizeX = 0;
        float contentSizeY = 0;
        float hp = 0;
    };

    static TookanAvatar* createWithName(std::string_view birdName, std::string_view animation) {
        return make<TookanAvatar>(birdName, animation);
    }
    void init(std::string_view birdName, std::string_view animation);

    /// A bar for the caller to place. While this avatar is on stage, it shows the health of the squad's bird `index`.
    LoadingBar* createHpBar(int index);

    tookanProperties properties;
};

} // namespace torvane
