#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class Button;
class Label;
class ScrollView;

/// A developer's bench for the ad, store, online games and analytics services: a button for each call on the right,
/// and on the left a log of their answers and of the ad events. No screen leads here.
class TestScene : public Scene {
public:
    static TestScene* createScene() { return make<TestScene>(); }
    void init();

    /// Adds a card at the bottom of the list.
    void addButton(std::string_view title, std::string_view description, std::function<void()> action);
    [[gnu::format(printf, 2, 3)]] void addToLog(const char* format, ...);

    /// Shows new log entries once they have stopped coming.
    void update(float dt) override;

private:
    void addButtonsScrollView();
    void addLogScrollView();
    Button* createTestButton(std::string_view title, std::function<void()> action);
    void refreshLog();
    /// A half of the screen, less its margins.
    float columnWidth() const;

    // What is tested, in TestSceneServices.cpp.
    void logAdEvents();
    void addAdManagerButtons();
    void addRewardedVideoButtons();
    void addInterstitialButtons();
    void addStoreButtons();

    ScrollView* buttonsScrollView = nullptr;
    std::vector<Node*> buttonNodes;
    Node* buttonsContainer = nullptr;
    ScrollView* logScrollView = nullptr;
    Label* logLabel = nullptr;
    /// The finger on a button is scrolling the list, not tapping.
    bool touchMoved = false;
    float margin = 0;
    int logRefreshCountdown = 0;
    std::string logText;
};

} // namespace torvane
