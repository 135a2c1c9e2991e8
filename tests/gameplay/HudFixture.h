#pragma once

#include "engine/widgets/Widget.h"
#include "gameplay/hud/HUD.h"
#include "gameplay/tutorial/Tutorial.h"
#include "support/LevelFixture.h"
#include "support/SaveFile.h"
#include "ui_kit/ResourceNode.h"

#include <algorithm>

namespace torvane {

/// A level whose HUD is worked by touches.
class HudFixture : public LevelFixture {
protected:
    static constexpr int tappingFinger = 2;
    /// A meadow level with three birds and no lesson.
    static constexpr int squadLevel = 8;

    static HUD& hud() { return dynamic_cast<HUD&>(*stage::hud()); }
    static int shownCoins() { return hud().getChildByName<ResourceNode>("resourceNode")->getApparentCoinValue(); }
    static float musicVolume() { return sounds().getSoundTypeStruct(e_music)->volume; }

    static void press(const Node* button) {
        ASSERT_NE(button, nullptr);
        tap(button, tappingFinger);
    }

    /// Lifts the steering finger, and waits for the magazine and the pause button.
    static void slowTimeDown() {
        holdSteering();
        liftSteering();
        run(0.6f);
    }

    /// As a pickup does it.
    static void catchCoins(int value) {
        game().levelCoins += value;
        dispatch(events::addCoin, static_cast<float>(value));
    }

    static void kill(Tookan& victim) {
        victim.normalizedHp = 0;
        tick();
    }

    /// Runs to the first frame of the win screen.
    static void win() {
        dispatch(events::levelComplete, 0);
        ASSERT_TRUE(runUntil([] { return hud().getNextButton() != nullptr; }));
    }

    static void pressWhenReady(const Widget* button) {
        ASSERT_TRUE(runUntil([button] { return button->acceptsTouches(); }));
        press(button);
    }

    /// A record as the database has it.
    int stored(const std::string& key) const { return std::stoi(readRows(saveFile()).at(key)); }

    std::vector<AnalyticsEvent> analyticsNamed(std::string_view name) const {
        std::vector<AnalyticsEvent> found;
        std::ranges::copy_if(analyticsEvents, std::back_inserter(found),
                             [name](const AnalyticsEvent& event) { return event.name == name; });
        return found;
    }
};

} // namespace torvane
