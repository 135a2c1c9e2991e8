#pragma once

#include "engine/widgets/Widget.h"

namespace torvane {

/// A window on taller content that is dragged up and down, glides on and bounces at its ends. It does not clip.
class ScrollView : public Widget {
public:
    static ScrollView* create(Size size);
    void init(Size size);

    /// The node that moves: add the content to this.
    Node* getInnerContainer() const { return inner; }
    /// At least the view's height. The top of the content stays where it is.
    void setInnerHeight(float height);
    void jumpToBottom();

    void setBackgroundColor(Color solid) { background = solid; }
    /// Otherwise the bar shows only while the content moves.
    void setScrollBarAlwaysShown(bool on) { barAlwaysShown = on; }

    void onEnter() override;
    void update(float dt) override;
    void draw(const Canvas& canvas) const override;

private:
    void handlePress(Press press, const Touch& touch) override;
    bool answersPresses() const override { return true; }
    /// The y of the inner container while its top is shown; at its bottom it is 0.
    float topY() const;
    /// How far the content has been pulled past either end.
    float overshoot() const;

    Ref<Node> inner;
    std::optional<Color> background;
    bool barAlwaysShown = false;
    bool dragging = false;
    float draggedThisFrame = 0;
    float velocity = 0;
};

} // namespace torvane
