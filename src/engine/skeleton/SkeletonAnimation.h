#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace torvane {

/// How a key leads to the next: linearly, by a jump, or along a cubic Bezier from (0, 0) to (1, 1).
struct KeyCurve {
    bool stepped = false;
    /// x1, y1, x2, y2.
    std::optional<std::array<float, 4>> handles{};

    /// The share of the change that is made after a share of the time.
    float ease(float share) const;
};

/// The keys of one property of one bone or slot, in order of time.
struct Timeline {
    enum class Property { rotation, position, scale, color, attachment };
    /// As many numbers as the property has, from the first on.
    using Numbers = std::array<float, 4>;

    struct Key {
        float time = 0;
        Numbers numbers{};
        /// Empty shows nothing.
        std::string attachment;
        KeyCurve curve;
    };

    /// Both need a time at or after the first key's.
    const Key& keyAt(float time) const;
    Numbers numbersAt(float time) const;

    Property property = Property::rotation;
    /// The index of the bone or the slot.
    std::size_t target = 0;
    std::vector<Key> keys;
};

/// A named motion of a skeleton, which lasts until its last key or event.
struct SkeletonAnimation {
    struct Event {
        float time = 0;
        std::string name;
    };

    /// Whether this animation keys the property that a timeline of another one does.
    bool overrides(const Timeline& other) const;

    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<Event> events;
};

} // namespace torvane
