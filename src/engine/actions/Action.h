#pragma once

#include "engine/base/Ref.h"

namespace torvane {

class Node;
class Action;
class IntervalAction;

using ActionPtr = Ref<Action>;
using IntervalPtr = Ref<IntervalAction>;

/// Something that changes a node over time. Run it with `Node::runAction`, or by hand: start, step until done, stop.
class Action : public RefCounted {
public:
    static constexpr int untagged = -1;

    Action() = default;
    /// A copy has the settings of the original, and is not running.
    Action(const Action& other) : RefCounted(other), tag(other.tag) {}

    void start(Node* node);
    /// The first step after a start counts as no time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    /// Runs `onStop`, once for each start.
    void stop();

    virtual ActionPtr clone() const = 0;
    /// The way back. Throws `std::logic_error` for an action that has none.
    virtual ActionPtr reverse() const;

    Node* getTarget() const { return target; }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    /// An action runs in one place at a time: gives `action` if it is free, else a clone.
    static ActionPtr claim(const ActionPtr& action);

protected:
    virtual void onStart() {}
    virtual void onStop() {}

    Node* target = nullptr;

private:
    friend class ActionRunner;

    int tag = untagged;
    bool started = false;
    bool claimed = false;
};

/// An action of known length (0 for an instant one) whose state follows from the time alone, so that it can be
/// eased and put in sequences. A subclass overrides `update`.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : duration(duration > 0 ? duration : 0) {}

    double getDuration() const { return duration; }
    double getElapsed() const { return elapsed; }

    void step(float dt) final;
    bool isDone() const final { return done; }

    /// Shows the state at `time`, which an easing may put before the start or past the end.
    virtual void seek(double time);
    /// Shows the exact end.
    virtual void finish() { update(1); }

protected:
    /// An override calls this one too.
    void onStart() override;
    virtual void update(double /*progress*/) {}

    double duration;

private:
    double elapsed = 0;
    bool firstStep = true;
    bool done = false;
};

/// An action inside another: claimed when taken, cloned when its holder is.
template <class Kind>
class Inner {
public:
    Inner(const Ref<Kind>& source) : action(static_cast<Kind*>(Action::claim(source).get())) {}
    Inner(const Inner& other) : Inner(other.action) {}
    Inner(Inner&&) noexcept = default;

    Kind* operator->() const { return action; }
    Kind& operator*() const { return *action; }
    Ref<Kind> reversed() const { return static_cast<Kind*>(action->reverse().get()); }

private:
    Ref<Kind> action;
};

/// Gives `Derived` a `clone` through its copy constructor: `class Shake : public Cloneable<Shake, IntervalAction>`.
template <class Derived, class Base>
class Cloneable : public Base {
public:
    using Base::Base;

    ActionPtr clone() const override { return makeRef<Derived>(static_cast<const Derived&>(*this)); }
};

/// Plays another action faster or slower; speed 0 freezes it.
class SpeedAction : public Cloneable<SpeedAction, Action> {
public:
    SpeedAction(const ActionPtr& inner, float speed) : inner(inner), speed(speed) {}

    float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }

    void step(float dt) override { inner->step(dt * speed); }
    bool isDone() const override { return inner->isDone(); }
    ActionPtr reverse() const override { return makeRef<SpeedAction>(inner.reversed(), speed); }

protected:
    void onStart() override { inner->start(target); }
    void onStop() override { inner->stop(); }

private:
    Inner<Action> inner;
    float speed;
};

} // namespace torvane
