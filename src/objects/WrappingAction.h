#pragma once

#include "engine/actions/Action.h"

#include <optional>

namespace torvane {

/// An action that runs another on a clock of its own. A subclass says in `step` how much time the inner one gets.
class WrappingAction : public Action {
public:
    void setInnerAction(const ActionPtr& action) { innerAction.emplace(action); }
    bool isDone() const override { return inner().isDone(); }

protected:
    /// Refuses a null action, with a line in the log.
    bool initWithAction(const ActionPtr& action);

    Action& inner() const { return **innerAction; }
    void onStart() override;
    void onStop() override { inner().stop(); }

private:
    /// Empty only before `initWithAction`.
    std::optional<Inner<Action>> innerAction;
};

} // namespace torvane
