// The easings, which play an inner action on a curve of its own time.

#include "engine/actions/Actions.h"

#include <cmath>
#include <numbers>

namespace torvane {
namespace {

/// Maps progress to progress; `parameter` is a period or a rate where the curve has one.
using Curve = double (*)(double t, double parameter);

double sineIn(double t, double) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}
double quadraticIn(double t, double) {
    return t * t;
}
double cubicIn(double t, double) {
    return t * t * t;
}
double quinticIn(double t, double) {
    return t * t * t * t * t;
}
// fmax keeps the root real when t lies outside -1 to 1, where sqrt would give NaN.
double circleIn(double t, double) {
    return 1 - std::sqrt(std::fmax(0, 1 - t * t));
}
// Dips below 0 first: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158) = -0.088, so the inner action
// is sought to before its start. It still ends at exactly 1 * (2.70158 - 1.70158) = 1.
double backIn(double t, double) {
    return t * t * (2.70158 * t - 1.70158);
}
// A negative t is raised to 0, since pow() of a negative base with a fractional rate is NaN.
double rateIn(double t, double rate) {
    return std::pow(std::fmax(0, t), rate);
}
// The inverse of rateIn, not its mirror image: with rate 2, 0.5 goes to 0.25 there and 0.25 comes
// back to 0.5 here. The rate must not be 0.
double rateOut(double t, double rate) {
    return rateIn(t, 1 / rate);
}

// A sine whose swing doubles with each tenth of t. The quarter period puts the sine at -1 when t =
// 1, so the curve ends on 1. The period is divided by and must not be 0.
double elasticIn(double t, double period) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * std::numbers::pi / period);
}

// Four pieces of one parabola, each moved to its own centre and floor. As 7.5625 is 2.75 squared,
// they join at 1: at t = 2 / 2.75 the second gives 0.5 * 0.5 + 0.75 and the third 0.25 * 0.25 +
// 0.9375.
double bounceOut(double t, double) {
    const auto arc = [t](double centre, double floor) {
        return 7.5625 * (t - centre / 2.75) * (t - centre / 2.75) + floor;
    };
    return t < 1 / 2.75     ? arc(0, 0)
           : t < 2 / 2.75   ? arc(1.5, 0.75)
           : t < 2.5 / 2.75 ? arc(2.25, 0.9375)
                            : arc(2.625, 0.984375);
}

template <Curve curve>
double mirrored(double t, double parameter) {
    // Turned half round, a slow start becomes a slow end: quadraticIn at 0.25 gives 1 - 0.75 *
    // 0.75 = 0.4375.
    return 1 - curve(1 - t, parameter);
}

template <Curve curve>
double bothWays(double t, double parameter) {
    // Both halves run at double speed and half size: quadraticIn at 0.75 gives 1 - 0.5 * 0.5 / 2 =
    // 0.875.
    return t < 0.5 ? curve(2 * t, parameter) / 2 : 1 - curve(2 - 2 * t, parameter) / 2;
}

class Ease : public Cloneable<Ease, IntervalAction> {
public:
    Ease(const IntervalPtr& action, Curve curve, Curve opposite, double parameter)
        : Cloneable(action->getDuration()), inner(action), curve(curve), opposite(opposite), parameter(parameter) {}

    void finish() override { inner->finish(); }
    // The reversed action needs the opposite curve to retrace the motion; swapping the two lets a
    // second reversal restore the first pair.
    ActionPtr reverse() const override { return makeRef<Ease>(inner.reversed(), opposite, curve, parameter); }

private:
    void onStart() override {
        IntervalAction::onStart();
        inner->start(target);
    }
    void onStop() override { inner->stop(); }
    // seek() takes seconds, hence the duration. Progress 0 skips the curve because elasticIn is
    // not quite 0 there: with period 0.3 it gives -0.5 / 1024.
    void update(double progress) override { inner->seek(progress == 0 ? 0 : curve(progress, parameter) * duration); }

    Inner<IntervalAction> inner;
    Curve curve;
    Curve opposite;
    double parameter;
};

template <Curve curve>
IntervalPtr in(const IntervalPtr& action, double parameter = 0) {
    return makeRef<Ease>(action, curve, mirrored<curve>, parameter);
}

template <Curve curve>
IntervalPtr out(const IntervalPtr& action, double parameter = 0) {
    return makeRef<Ease>(action, mirrored<curve>, curve, parameter);
}

template <Curve curve>
IntervalPtr inOut(const IntervalPtr& action) {
    // bothWays is its own mirror image, so it serves as its own opposite.
    return makeRef<Ease>(action, bothWays<curve>, bothWays<curve>, 0);
}

} // namespace

inline namespace actions {

IntervalPtr easeSineIn(const IntervalPtr& action) {
    return in<sineIn>(action);
}
IntervalPtr easeSineOut(const IntervalPtr& action) {
    return out<sineIn>(action);
}
IntervalPtr easeSineInOut(const IntervalPtr& action) {
    return inOut<sineIn>(action);
}
IntervalPtr easeBackIn(const IntervalPtr& action) {
    return in<backIn>(action);
}
IntervalPtr easeBackOut(const IntervalPtr& action) {
    return out<backIn>(action);
}
IntervalPtr easeBackInOut(const IntervalPtr& action) {
    return inOut<backIn>(action);
}
IntervalPtr easeCubicIn(const IntervalPtr& action) {
    return in<cubicIn>(action);
}
IntervalPtr easeCubicOut(const IntervalPtr& action) {
    return out<cubicIn>(action);
}
IntervalPtr easeCircleIn(const IntervalPtr& action) {
    return in<circleIn>(action);
}
IntervalPtr easeCircleOut(const IntervalPtr& action) {
    return out<circleIn>(action);
}
IntervalPtr easeElasticIn(const IntervalPtr& action, float period) {
    return in<elasticIn>(action, period);
}
IntervalPtr easeElasticOut(const IntervalPtr& action, float period) {
    return out<elasticIn>(action, period);
}
IntervalPtr easeIn(const IntervalPtr& action, float rate) {
    return makeRef<Ease>(action, rateIn, rateOut, rate);
}
IntervalPtr easeOut(const IntervalPtr& action, float rate) {
    return makeRef<Ease>(action, rateOut, rateIn, rate);
}
IntervalPtr easeQuadraticInOut(const IntervalPtr& action) {
    return inOut<quadraticIn>(action);
}
IntervalPtr easeQuinticOut(const IntervalPtr& action) {
    return out<quinticIn>(action);
}
IntervalPtr easeBounceOut(const IntervalPtr& action) {
    return makeRef<Ease>(action, bounceOut, mirrored<bounceOut>, 0);
}

} // namespace actions
} // namespace torvane
