#pragma once

#include "desktop/Sight.h"
#include "engine/widgets/Button.h"
#include "menus/LevelListNode.h"
#include "menus/LevelTile.h"
#include "menus/MainScene.h"
#include "support/GameFixture.h"
#include "support/Pixels.h"

namespace torvane {

/// The real game on its map. The test fails if a zone's body outlives the map.
class MapFixture : public GameFixture {
protected:
    ~MapFixture() override {
        director().shutDown();
        drainAutoreleasePool();
        EXPECT_EQ(PhysicsBody::countAlive(), 0);
    }

    /// Leaves the save as after winning the first levels, with no stars counted.
    static void winLevels(int count) {
        for (int level = 0; level < count; ++level) {
            saved().lastWonLevelZone[game().zoneOfLevel(level)].store(game().localLevelOf(level));
            saved().zoneUnlockStat[game().zoneOfLevel(level)].store(e_zoneOpen);
        }
        saved().currentTutorialLevel.store(count);
        saved().isMainFirstTime.store(false);
    }

    static void openMap() {
        open(Screen::map);
        run(settleSeconds);
    }

    static MainScene& map() { return *MainScene::running(); }
    static LevelListNode* list() { return map().getLevelList(); }

    /// The map's topmost child of that class, or null.
    template <class T>
    static T* panel() {
        T* topmost = nullptr;
        for (const Ref<Node>& child : map().getChildren())
            if (auto* found = dynamic_cast<T*>(child.get()))
                topmost = found;
        return topmost;
    }

    // Each is a real tap, and waits for what it opens or closes.
    static void tapZone(int zone) {
        tap(map().getZoneTapPoint(zone));
        run(settleSeconds);
    }
    static void press(const Node* button) {
        tap(button);
        run(settleSeconds);
    }
    static void press(const Node* owner, std::string_view button) { press(owner->getChildByName(button)); }

    /// Whether the panel, drawn alone, keeps clear of the screen's edges: its ribbon and frame are whole.
    static bool fitsOnScreen(Node& shown) {
        std::vector<std::pair<Node*, bool>> hidden;
        for (const Ref<Node>& child : map().getChildren())
            if (child.get() != &shown) {
                hidden.emplace_back(child.get(), child->isVisible());
                child->setVisible(false);
            }
        const Rect ink = inkBounds(screenshot());
        for (const auto& [child, wasVisible] : hidden)
            child->setVisible(wasVisible);
        const Size view = visibleSize();
        return ink.x > 0 && ink.y > 0 && ink.maxX() < view.width && ink.maxY() < view.height;
    }

    /// Whether a tap on the first zone gets through and opens its list.
    static bool mapAnswers() {
        if (list())
            return false;
        tapZone(e_meadowZone);
        return list() != nullptr;
    }

private:
    static constexpr float settleSeconds = 0.7f;
};

} // namespace torvane
