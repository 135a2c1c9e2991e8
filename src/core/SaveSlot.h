#pragma once

#include <string>

namespace torvane {

/// One stored setting or counter: a row of the save database and its value in memory. It reads as its value.
///
///     if (saved().coins >= price)
///         saved().coins.add(-price);     // changed and saved
///     saved().feather.value += 1;        // changed in memory only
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

    void add(const T& amount) { store(value + amount); }

    /// By value, as the slots read.
    bool operator==(const SaveSlot& other) const { return value == other.value; }
};

} // namespace torvane
