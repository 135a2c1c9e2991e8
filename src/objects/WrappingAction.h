#pragma once

#include "engine/actions/Action.h"

#include <optional>

namespace torvane {

/// An action that runs another on a clock of its own. A subclass says in `step` how much time the inner one gets.
class WrappingAction : public Action {
public:
    explicit WrappingAction(const ActionPtr& action) : innerAction(action) {}

    void setInnerAction(const ActionPtr& action) { innerAction.emplace(action); }
    bool isDone() const override { return inner().isDone(); }

protected:
    /// Logs the refusal of a null action.
    static bool canWrap(const ActionPtr& action);

    Action& inner() const { return **innerAction; }
    void onStart() override;
    void onStop() override { inner().stop(); }

private:
    /// Never empty; optional only so that it can be replaced.
    std::optional<Inner<Action>> innerAction;
};

} // namespace torvane
