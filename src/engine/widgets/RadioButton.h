#pragma once

#include "engine/widgets/Widget.h"

namespace torvane {

class RadioGroup;

/// A touchable area with no picture of its own. Released inside, it runs its touch handler and then becomes the choice
/// of its group.
class RadioButton : public Widget {
public:
    static RadioButton* create(Size size);
    void init(Size size);

    bool isSelected() const;

private:
    friend class RadioGroup;

    void handlePress(Press press, const Touch& touch) override;
    bool answersPresses() const override { return true; }

    WeakRef<RadioGroup> group;
    int indexInGroup = 0;
};

} // namespace torvane
