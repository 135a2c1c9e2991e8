#pragma once

#include "engine/widgets/Widget.h"

namespace torvane {

/// A window on taller content that is dragged up and down, glides on and bounces at its ends. It does not clip.
class ScrollView : public Widget {
public:
    static ScrollView* create(Size size);
    void init(Size size);

    /// The node that moves: add the content to this.
    Node* getInnerContainer() const;
    /// At least the view's height. The top of the content stays where it is.
    void setInnerHeight(float height);
    void jumpToBottom();

    void setBackgroundColor(Color color);
    /// Otherwise the bar shows only while the content moves.
    void setScrollBarAlwaysShown(bool on);
};

} // namespace torvane
