#pragma once

#include "engine/scene/Node.h"
#include "ui_kit/Localized.h"

#include <functional>
#include <string_view>

namespace torvane {

class Slider;

enum class Setting { music, effects, sensitivity };

/// One line of a settings panel: a switch or an icon, a slider and a title. A change acts at once, and is saved when
/// the finger lets go.
///
/// It comes with the switch at its left edge and the slider beside it. The panel places the title.
class SettingRow : public Node {
public:
    static SettingRow* create(Setting setting, std::string_view sliderBar, ByLanguage<float> titleSize);
    void init(Setting setting, std::string_view sliderBar, ByLanguage<float> titleSize);

    /// Squeezes or stretches an English title to the width of another row's.
    void matchTitleWidth(const SettingRow& other);

    /// Both are anchored at the middle of their left edge.
    Node* control = nullptr;
    Slider* slider = nullptr;
    Label* title = nullptr;
    /// Runs after the slider's value has been saved.
    std::function<void()> onSaved;
};

} // namespace torvane
