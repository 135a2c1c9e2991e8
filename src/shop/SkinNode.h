#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace torvane {

class Button;
class Label;
class UpgradeScene;

/// The panel in which a bird's skins are looked at, bought and chosen. It must be a child of the upgrade screen.
class SkinNode : public Node {
public:
    static SkinNode* create(std::string_view tookanName) { return make<SkinNode>(tookanName); }
    void init(std::string_view birdName);

    /// Where it came from, and shrinks back to.
    Vec2 originPosition;

private:
    void addSkins();
    Button* addArrow(std::string_view arrowName, Vec2 place, int direction);
    void addSelectButton();

    /// Slides the strip on to the next skin for 1, and back for -1.
    void scroll(int steps);
    void updateButtonVisibility();
    void updateButtonLabel();
    void buyOrChoose();
    void buy();
    void closeSkinNode();

    int countSkins() const;
    int shownPrice() const;
    bool isShownSkinOwned() const;
    UpgradeScene& screen() const;

    std::string tookanName;
    Node* skinStrip = nullptr;
    int shownSkinIndex = 0;
    Label* buttonLabel = nullptr;
    Button* selectButton = nullptr;
    Button* closeButton = nullptr;
    Button* rightButton = nullptr;
    Button* leftButton = nullptr;
};

} // namespace torvane
