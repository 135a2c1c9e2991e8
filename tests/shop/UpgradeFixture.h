#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "shop/UpgradeScene.h"
#include "support/LevelFixture.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace torvane {

/// The upgrade screen, for a player who is past its tutorial unless the test says otherwise.
class UpgradeFixture : public LevelFixture {
protected:
    /// Flown by Parsia alone.
    static constexpr int soloLevel = 14;
    static constexpr int squadLevel = 3;
    static constexpr Vec2 goSpot{2000, 50};
    static constexpr Vec2 rosterSpot{1024, 714};

    UpgradeFixture() {
        saved().lastUpgradedStatTutorial.store(statsPerTookan);
        saved().isUpgradeFirstTime.store(false);
    }

    static void visit(int coins, int level = soloLevel) {
        saved().coins.store(coins);
        game().currentLevel = level;
        open(Screen::upgrade);
        run(0.5f);
    }

    static UpgradeScene& screen() { return *UpgradeScene::running(); }

    /// A node of the screen by the names that lead to it.
    template <class T = Node>
    static T* find(std::initializer_list<std::string_view> path) {
        Node* node = &screen();
        for (const std::string_view name : path)
            if (node = node->getChildByName(name); !node)
                throw std::logic_error("there is no " + std::string(name));
        return dynamic_cast<T*>(node);
    }
    static bool isShown(std::string_view name) { return screen().getChildByName(name); }
    static std::string textOf(std::initializer_list<std::string_view> path) { return find<Label>(path)->getString(); }

    /// Taps, and waits for whatever opens, closes or slides.
    static void press(const Node* button) {
        tap(button);
        run(0.7f);
    }
    static void press(std::initializer_list<std::string_view> path) { press(find(path)); }

    /// Turns the roster by one page: 1 is onwards, -1 back.
    static void swipe(int direction, int finger = 0) {
        const Vec2 end = rosterSpot - Vec2{400.0f * static_cast<float>(direction), 0};
        touchDown(rosterSpot, finger);
        touchMove(end, finger);
        touchUp(end, finger);
        run(0.6f);
    }
};

} // namespace torvane
