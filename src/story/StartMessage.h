#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <string_view>

namespace torvane {

class Button;
class MessageNode;

/// A screen between the logo and the intro that holds one message, with an OK button and no way to close it.
class StartMessage : public Layer {
protected:
    /// The second button dispatches `noEvent` and fades the panel out; the OK button leaves all to `onOk`.
    void showMessage(std::string_view textKey, Event<> noEvent, std::function<void()> onOk);
    /// Takes the second button away, and centres the OK button.
    void leaveOnlyOk();

    MessageNode* panel = nullptr;
    Button* okButton = nullptr;
    Button* noButton = nullptr;
};

} // namespace torvane
