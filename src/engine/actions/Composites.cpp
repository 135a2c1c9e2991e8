// The actions made of other actions: sequences, parallels, repeats, reversals, delays, and actions run on another node.

#include "engine/actions/ActionRunner.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace torvane {
namespace {

using Member = Inner<IntervalAction>;

constexpr double endless = std::numeric_limits<double>::infinity();
constexpr std::size_t always = std::numeric_limits<std::size_t>::max();

bool mayRun(const Member& member) {
    return director().actionRunner().allows(*member);
}

void complete(const Member& member) {
    // The end is shown before the stop hook runs, so a hook that puts something back has the last
    // word.
    member->finish();
    member->stop();
}

/// Plays actions back to back, carrying leftover time from each into the next.
class Succession : public IntervalAction {
public:
    using IntervalAction::IntervalAction;

    void seek(double time) override { playUpTo(time, false); }
    void finish() override { playUpTo(endless, true); }

protected:
    virtual const Member& memberAt(std::size_t index) const = 0;
    virtual std::size_t count() const = 0;

    void onStart() override {
        IntervalAction::onStart();
        position = 0;
        memberStart = 0;
        memberIsRunning = false;
    }

    // Earlier members were stopped as they completed, which leaves the current one. If it has not
    // started yet, its stop does nothing.
    void onStop() override {
        if (position < count())
            memberAt(position)->stop();
    }

private:
    void playUpTo(double time, bool toTheEnd) {
        // Goes through as many members as the time covers. With a delay of 0.3, a call and a move,
        // time 0.4 completes the delay, fires the call and shows the move at 0.1. Permission is
        // asked again for each member, since a callback may have halted the whole action.
        while (position < count() && mayRun(memberAt(position))) {
            const Member& member = memberAt(position);
            // A member starts when it is reached, so it reads what the members before it left on
            // the node.
            if (!std::exchange(memberIsRunning, true))
                member->start(target);
            // The last member is left open for an easing's overshoot.
            const bool isLast = position + 1 == count();
            if (!toTheEnd && (isLast || time < memberStart + member->getDuration())) {
                member->seek(time - memberStart);
                return;
            }
            // The position moves on after this, so a halt from inside the member's callback still
            // finds the member in `onStop`; the stop that follows here is then ignored.
            complete(member);
            memberIsRunning = false;
            memberStart += member->getDuration();
            ++position;
            if (count() == always && member->getDuration() == 0)
                return; // an instant action repeated for ever runs once a step
        }
    }

    std::size_t position = 0;
    double memberStart = 0;
    bool memberIsRunning = false;
};

class Sequence : public Cloneable<Sequence, Succession> {
public:
    // Members are claimed one by one, so an action listed twice is cloned the second time, and a
    // null one throws.
    explicit Sequence(const std::vector<IntervalPtr>& actions) : Cloneable(0), members(actions.begin(), actions.end()) {
        for (const Member& member : members)
            duration += member->getDuration();
    }

    ActionPtr reverse() const override {
        // Both the order and the members are turned round: A then B becomes the reverse of B, then
        // that of A. A member without a way back makes this throw.
        std::vector<IntervalPtr> backwards;
        for (auto member = members.rbegin(); member != members.rend(); ++member)
            backwards.push_back(member->reversed());
        return sequence(backwards);
    }

private:
    const Member& memberAt(std::size_t index) const override { return members[index]; }
    std::size_t count() const override { return members.size(); }

    std::vector<Member> members;
};

class Repeat : public Cloneable<Repeat, Succession> {
public:
    Repeat(const IntervalPtr& action, std::size_t times) : Cloneable(0), member(action), times(times) {
        // Repeating for ever needs its own case: for an instant member the product would be 0, and
        // the action would be over after one step.
        if (times > 0)
            duration = times == always ? endless : member->getDuration() * static_cast<double>(times);
    }

    ActionPtr reverse() const override { return makeRef<Repeat>(member.reversed(), times); }

private:
    // One member serves all rounds and is started again for each, so a move by 10 repeated 3 times
    // covers 30.
    const Member& memberAt(std::size_t) const override { return member; }
    std::size_t count() const override { return times; }

    Member member;
    std::size_t times;
};

class Parallel : public Cloneable<Parallel, IntervalAction> {
public:
    explicit Parallel(const std::vector<IntervalPtr>& actions) : Cloneable(0), members(actions.begin(), actions.end()) {
        for (const Member& member : members)
            duration = std::max(duration, member->getDuration());
    }

    void seek(double time) override {
        forEachUnfinished([&](const Member& member) {
            // The longest members are left open for an easing's overshoot.
            const double length = member->getDuration();
            // With lengths 0.1 and 0.2, time 0.15 completes the first and shows the second at
            // 0.15. An instant member completes on the first seek, whatever the time.
            const bool isOver = length == 0 || (time >= length && length < duration);
            isOver ? complete(member) : member->seek(time);
            return isOver;
        });
    }

    void finish() override {
        forEachUnfinished([](const Member& member) {
            complete(member);
            return true;
        });
    }

    ActionPtr reverse() const override {
        std::vector<IntervalPtr> backwards;
        for (const Member& member : members)
            backwards.push_back(member.reversed());
        return parallel(backwards);
    }

private:
    void onStart() override {
        IntervalAction::onStart();
        // Cleared at each start, so that a repeat can play the members again.
        finished.assign(members.size(), false);
        // Here the members start together and read the node before one of them has changed it,
        // unlike in a sequence.
        for (const Member& member : members)
            member->start(target);
    }

    void onStop() override {
        // Members that have completed ignore this second stop.
        for (const Member& member : members)
            member->stop();
    }

    template <class Play>
    void forEachUnfinished(Play play) {
        for (std::size_t i = 0; i < members.size(); ++i)
            if (!finished[i] && mayRun(members[i]))
                finished[i] = play(members[i]);
    }

    std::vector<Member> members;
    std::vector<bool> finished;
};

class Targeted : public Cloneable<Targeted, IntervalAction> {
public:
    Targeted(Node* node, const IntervalPtr& action) : Cloneable(action->getDuration()), node(node), member(action) {}

    void seek(double time) override { member->seek(time); }
    void finish() override { member->finish(); }
    ActionPtr reverse() const override { return targeted(node, member.reversed()); }

private:
    void onStart() override {
        IntervalAction::onStart();
        // The node given at creation takes the place of the one this action was started on. Time
        // still comes from outside, through seek and finish.
        member->start(node);
    }
    void onStop() override { member->stop(); }

    Ref<Node> node;
    Member member;
};

} // namespace

inline namespace actions {

IntervalPtr sequence(const std::vector<IntervalPtr>& members) {
    return members.empty() ? nullptr : IntervalPtr(makeRef<Sequence>(members));
}

IntervalPtr parallel(const std::vector<IntervalPtr>& members) {
    // An empty list gives an action of length 0 that does nothing, where a sequence gives null.
    return makeRef<Parallel>(members);
}

IntervalPtr repeat(const IntervalPtr& action, int times) {
    // A negative count is raised to 0 before the cast, since -1 would become the largest value,
    // which here means for ever.
    return makeRef<Repeat>(action, static_cast<std::size_t>(std::max(times, 0)));
}

IntervalPtr forever(const IntervalPtr& action) {
    return makeRef<Repeat>(action, always);
}

IntervalPtr targeted(Node* node, const IntervalPtr& action) {
    return makeRef<Targeted>(node, action);
}

Ref<SpeedAction> atSpeed(const ActionPtr& action, float speed) {
    return makeRef<SpeedAction>(action, speed);
}

IntervalPtr reversed(const IntervalPtr& action) {
    // The cast holds because the interval actions built here reverse into interval actions.
    return static_cast<IntervalAction*>(action->reverse().get());
}

IntervalPtr after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

} // namespace actions
} // namespace torvane
