#pragma once

#include "engine/scene/Node.h"

namespace torvane {

class Label;
class SettingRow;

/// The pause menu of a level and of the memory game, at the centre of the screen: a veil, the board "panel", the title
/// "menuTitle" and the settings "settingNode" on its right. The screen adds its buttons, and later builds its results
/// into the same node.
class PausePanel : public Node {
public:
    static PausePanel* create() { return make<PausePanel>(); }
    void init();

    /// Makes room for the results. The three rows go with them.
    void removeSettings();
    /// Replaces the title by "youWin", which pops in over a burst of confetti.
    void celebrate(Vec2 place);
    /// Where the board, with its ribbon or "youWin", does not stand between the heights `bottom` and `top` of the
    /// screen, it is made smaller until it does, and moved as little as it then must. The veil stays as it was.
    void fitBetween(float bottom, float top);
    /// On a screen too short for the frame and its ribbon, fits the board between the screen's edges, a little inside.
    /// On any other it is left as it is.
    void fitOnShortScreen();

    WeakRef<Label> title;
    WeakRef<SettingRow> musicRow;
    WeakRef<SettingRow> effectsRow;
    WeakRef<SettingRow> sensitivityRow;

private:
    void addSettings();
    static void addYouWinAction(Node& youWin);
    void addWinParticle(Vec2 place);

    Node* veil = nullptr;
};

} // namespace torvane
