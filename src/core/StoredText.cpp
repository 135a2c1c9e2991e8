/*
 * Turns values into text and back. The numeric readers share readLeadingNumber, which ignores
 * whatever follows the number; a reader that returns false leaves its value as it was.
 */
#include "core/StoredText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace torvane {

namespace {

enum class Overflow { fails, takesNearerEnd };

template <class Number>
bool readLeadingNumber(std::string_view text, Number& value, Overflow overflow = Overflow::fails) {
    // Text of blanks alone gives npos, which min cuts to the size; the empty rest then fails to
    // parse.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars takes a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);

    Number number{};
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    if (error == std::errc::result_out_of_range && overflow == Overflow::takesNearerEnd) {
        // For an int, "-99999999999" gives -2147483648.
        value = text.starts_with('-') ? std::numeric_limits<Number>::lowest() : std::numeric_limits<Number>::max();
        return true;
    }
    // from_chars also accepts "inf" and "nan" for a float; neither may become a value.
    if (error != std::errc{} || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

} // namespace

std::string toStoredText(const std::string& value) {
    return value;
}

std::string toStoredText(int value) {
    return std::to_string(value);
}

std::string toStoredText(bool value) {
    return value ? "1" : "0";
}

std::string toStoredText(float value) {
    // Six decimals are kept: 0.5 becomes "0.500000", and 0.0000001 becomes "0.000000".
    return fmt::format("{:.6f}", value);
}

std::string toStoredText(std::int64_t value) {
    return std::to_string(value);
}

bool fromStoredText(const std::string& text, std::string& value) {
    value = text;
    return true;
}

bool fromStoredText(const std::string& text, int& value) {
    // A whole number beyond an int's range is read as the nearer end; the save's ranges take it from there.
    return readLeadingNumber(text, value, Overflow::takesNearerEnd);
}

bool fromStoredText(const std::string& text, bool& value) {
    int number = 0;
    if (!readLeadingNumber(text, number))
        return false;
    // Just 1 is true: "2" reads successfully as false.
    value = number == 1;
    return true;
}

bool fromStoredText(const std::string& text, float& value) {
    return readLeadingNumber(text, value);
}

bool fromStoredText(const std::string& text, std::int64_t& value) {
    // Beyond the 64-bit range this fails, where int takes the nearer end.
    return readLeadingNumber(text, value);
}

} // namespace torvane
