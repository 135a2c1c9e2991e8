#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <type_traits>

namespace torvane {

/// A sum of whole numbers that stops at the ends of their type instead of wrapping round. Other sums are plain.
template <class T>
T saturatingSum(const T& value, const T& amount) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        T sum{};
        if (!__builtin_add_overflow(value, amount, &sum))
            return sum;
        return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    } else {
        return value + amount;
    }
}

/// The whole part of a number, or the nearer end of int when it lies beyond.
inline int saturatingInt(double value) {
    return static_cast<int>(
        std::clamp(value, double{std::numeric_limits<int>::min()}, double{std::numeric_limits<int>::max()}));
}

/// One stored setting or counter: a row of the save database and its value in memory. It reads as its value.
///
///     if (saved().coins >= price)
///         saved().coins.add(-price);     // changed and saved
///     saved().feather.addInMemory(1);    // changed in memory only
template <class T>
struct SaveSlot {
    std::string key;
    T value{};

    operator const T&() const { return value; }

    /// Writes the value to the game's save database.
    void save() const;

    void store(const T& newValue) {
        value = newValue;
        save();
    }

    /// A count stops at the ends of its type.
    void add(const T& amount) { store(saturatingSum(value, amount)); }
    void addInMemory(const T& amount) { value = saturatingSum(value, amount); }

    /// By value, as the slots read.
    bool operator==(const SaveSlot& other) const { return value == other.value; }
};

} // namespace torvane
