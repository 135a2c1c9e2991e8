#pragma once

#include "engine/text/Label.h"

#include <string_view>

namespace torvane {

/// The modal message panel, centred on its origin. It fades in, keeps touches from what lies below, and fades out and
/// removes itself at any of its buttons.
///
/// Screens restyle it through its children "panel", "title", "closeButton", "yesButton" and "noButton".
class MessageNode : public Node {
public:
    /// A notice, with only a close button.
    static MessageNode* createWithMessage(std::string_view message, HAlign hAlignment = HAlign::center,
                                          VAlign vAlignment = VAlign::center);
    /// A question. Each button dispatches its event, unless that is `{}`, while the panel is still fully there.
    static MessageNode* createWithMessage(std::string_view message, Event<> yesEvent, Event<> noEvent,
                                          Event<> closeEvent);

    void init(std::string_view message, HAlign hAlignment, VAlign vAlignment);
    void init(std::string_view message, Event<> yesEvent, Event<> noEvent, Event<> closeEvent);

    /// Takes a text as the text table gives it.
    void setTitle(std::string_view title);
    /// Runs at real speed, also in slow motion.
    void fadeAndRemove();
    /// Grows the panel to that scale, or less on a screen too low for its frame. It stays centred on its origin.
    void setScaleWithinScreen(float scale);

    Label* messageLabel = nullptr;
    /// The axis of the message and of the yes and no buttons.
    static constexpr float contentCenterX = -25;

private:
    void initBasics(std::string_view message, HAlign hAlignment, VAlign vAlignment);
    void addCloseButton(Event<> closeEvent = {});
    void addYesNoButton(Event<> yesEvent, Event<> noEvent);
    Node* addAnswerButton(std::string_view buttonName, std::string_view picture, Vec2 place, Event<> event);
    void answer(Event<> event);
};

} // namespace torvane
