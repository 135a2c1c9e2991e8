// From a movement entry of a definition to the pattern that it starts.

#include "objects/AIComponent.h"

#include "engine/files/Value.h"

#include <map>

namespace torvane {
namespace {

// A new movement type needs a line here, an enumerator and a case in `startPattern`. The keys are
// views of string literals, so they stay valid as long as the map does. They have to match the
// definition's text exactly, including upper and lower case.
const std::map<std::string_view, MovementType> movementTypeMap{
    {"straightMovement", MovementType::straightMovement},
    {"enterWaitExitMovement", MovementType::enterWaitExitMovement},
    {"enterWaitGoBackMovement", MovementType::enterWaitGoBackMovement},
    {"swoopMovement", MovementType::swoopMovement},
    {"aimingMovement", MovementType::aimingMovement},
    {"homingMovement", MovementType::homingMovement},
    {"verticalSweepMovement", MovementType::verticalSweepMovement},
    {"waveMovement", MovementType::waveMovement},
    {"queueHoming", MovementType::queueHoming},
    {"swarmHoming", MovementType::swarmHoming},
    {"enterTurnGoBackMovement", MovementType::enterTurnGoBackMovement},
    {"enterHorizontallyExitVerticallyMovement", MovementType::enterHorizontallyExitVerticallyMovement},
    {"enterRotateGoBackMovement", MovementType::enterRotateGoBackMovement},
    {"soarMovement", MovementType::soarMovement},
    {"straightStopMovement", MovementType::straightStopMovement},
    {"verticalFollowMovement", MovementType::verticalFollowMovement},
    {"dropWaitGoUpMovement", MovementType::dropWaitGoUpMovement},
    {"randomWaveMovement", MovementType::randomWaveMovement},
    {"easeWaveMovement", MovementType::easeWaveMovement},
    {"easeHomingMovement", MovementType::easeHomingMovement},
    {"homingLeaveFromLeftMovement", MovementType::homingLeaveFromLeftMovement},
    {"burstMovement", MovementType::burstMovement},
};

// Turns the entry's "type" into its enumerator. The last line relies on `fail` not returning for
// an unknown name, since the end iterator must not be dereferenced.
MovementType movementTypeNamed(const Value& name) {
    const auto found = movementTypeMap.find(name.asString());
    if (found == movementTypeMap.end())
        name.fail("is no movement type");
    return found->second;
}

} // namespace

void AIComponent::startPattern(const Value& entry) {
    const auto number = [&entry](const char* key) { return entry[key].asFloat(); };
    // A function and not a value, so the three easing keys are read just for the two patterns that
    // call it. Other entries are not asked for them.
    const auto easing = [&number] {
        return Easing{number("initialSpeedCoefficient"), number("initialPeriodDuration"), number("transitionDuration")};
    };
    // Kept in the member because `onRemove` uses it later to choose between leaving a swarm and
    // leaving a snake.
    movementType = movementTypeNamed(entry["type"]);
    const float pace = number("speed");

    // Every enumerator has a case that returns. There is no default, which lets a compiler warn
    // when a new type is left out.
    switch (movementType) {
    case MovementType::straightMovement:
        return straightMovement(pace);
    case MovementType::enterWaitExitMovement:
        // Both the stop and the travel distance are read whatever the flag says. The flag chooses
        // which of them the entry flight uses, while the exit is timed from the stop in both
        // cases.
        return enterWaitExitMovement(pace, number("widthPercentageStopX"), number("waitDuration"),
                                     entry["isDestinationAbsolute"].asBool(), number("widthPercentageTravelDistance"));
    case MovementType::enterWaitGoBackMovement:
        return enterWaitGoBackMovement(pace, number("widthPercentageStopX"), number("waitDuration"));
    case MovementType::swoopMovement:
        return swoopMovement(pace, number("widthPercentageSwoopDestinationX"),
                             number("heightPercentageSwoopDestinationY"));
    case MovementType::aimingMovement:
        return aimingMovement(pace);
    case MovementType::homingMovement:
        return homingMovement(pace, number("homingPower"), number("ragePower"));
    case MovementType::verticalSweepMovement:
        // The height is the swing to one side of the entry line, so 10 percent makes a sweep 20
        // percent tall.
        return verticalSweepMovement(pace, number("widthPercentageX"), number("heightPercentageY"),
                                     entry["numberOfOscillations"].asInt());
    case MovementType::waveMovement:
        return waveMovement(pace, number("heightPercentAmplitude"), number("period"));
    case MovementType::queueHoming:
        // The order follows the fields of `Following`: acceleration, speed, stiffness, friction.
        // The pace goes in second and is taken as pixels a frame, without the `speedUnit` that the
        // other patterns multiply by.
        return joinQueue({number("acceleration"), pace, number("stiffness"), number("friction")});
    case MovementType::swarmHoming:
        return joinSwarm(pace, number("homingPower"), number("ragePower"));
    case MovementType::enterTurnGoBackMovement:
        return enterTurnGoBackMovement(pace, number("widthPercentageStopX"), number("exitHeightPercentage"));
    case MovementType::enterHorizontallyExitVerticallyMovement:
        // "topOrBottom" is 1 for an exit at the top and 0 for one at the bottom.
        return enterHorizontallyExitVerticallyMovement(pace, number("widthPercentageX"), entry["topOrBottom"].asInt());
    case MovementType::enterRotateGoBackMovement:
        // The rotations are full laps; the pattern adds half a lap before it flies back.
        return enterRotateGoBackMovement(pace, number("widthPercentageX"), number("heightPercentageY"),
                                         entry["numberOfRotations"].asInt());
    case MovementType::soarMovement:
        return soarMovement(pace, number("widthPercentageSoarDestinationX"),
                            number("heightPercentageSoarDestinationY"));
    case MovementType::straightStopMovement:
        // This pattern shares its two destination keys with `soarMovement`, so renaming them for
        // one means renaming them for both.
        return straightStopMovement(pace, number("widthPercentageSoarDestinationX"),
                                    number("heightPercentageSoarDestinationY"));
    case MovementType::verticalFollowMovement:
        // The power scales a vertical drift here. It is not the share of a turn, as it is for the
        // homing types.
        return verticalFollowMovement(pace, number("homingPower"));
    case MovementType::dropWaitGoUpMovement:
        // This stop is measured against the design height, unlike the destinations of swoop and
        // soar, which follow the visible height.
        return dropWaitGoUpMovement(pace, number("heightPercentageStopY"), number("waitDuration"));
    case MovementType::randomWaveMovement:
        return randomWaveMovement(pace, number("heightPercentAmplitude"), number("period"));
    case MovementType::easeWaveMovement:
        return easeWaveMovement(pace, number("heightPercentAmplitude"), number("period"), easing());
    case MovementType::easeHomingMovement:
        // The homing must be set up before the lifetime, because it aims `target` at the flock and
        // `setLifeTime` later points that same field elsewhere.
        easeHomingMovement(pace, number("homingPower"), number("ragePower"), easing());
        return setLifeTime(number("lifeTime"));
    case MovementType::homingLeaveFromLeftMovement:
        // Plain homing with a time limit: the name has no movement method of its own.
        homingMovement(pace, number("homingPower"), number("ragePower"));
        return setLifeTime(number("lifeTime"));
    case MovementType::burstMovement:
        // The burst distance is in pixels, not in percent of the screen.
        return burstMovement(pace, number("burstDistance"));
    }
}

} // namespace torvane
