#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace torvane {

class RadioGroup;
class TookanAvatar;
class Widget;

/// The drum of bird buttons that swings out of the lower right corner while time is slowed. The flying bird shows in
/// full colour, the waiting ones dimmed and the dead ones black.
class BirdMagazine : public Node {
public:
    static BirdMagazine* create() { return make<BirdMagazine>(); }
    void init();

    void swingIn();
    void swingOut();
    void setButtonsTouchable(bool touchable);

    /// Takes a dead bird out of the choice. If it was flying, the first living one takes over.
    void strikeOut(int index);
    bool hasLivingBird() const { return findLivingBird() >= 0; }

    int getCurrentTookanIndex() const;
    /// In squad order; null when there is no such bird.
    Widget* getButton(int index) const;

private:
    void initTookanAvatar(int index, Node& button);
    void addTookanMagazineListener();
    void showChoice(int chosen);
    /// -1 when there is none.
    int findLivingBird() const;

    RadioGroup* magazineGroup = nullptr;
    std::vector<TookanAvatar*> avatars;
};

} // namespace torvane
