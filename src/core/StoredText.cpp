#include "core/StoredText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace torvane {

namespace {

template <class Number>
bool readLeadingNumber(std::string_view text, Number& value) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+'))
        text.remove_prefix(1);

    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{} || !std::isfinite(number))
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
    return readLeadingNumber(text, value);
}

bool fromStoredText(const std::string& text, bool& value) {
    int number = 0;
    if (!readLeadingNumber(text, number))
        return false;
    value = number == 1;
    return true;
}

bool fromStoredText(const std::string& text, float& value) {
    return readLeadingNumber(text, value);
}

bool fromStoredText(const std::string& text, std::int64_t& value) {
    return readLeadingNumber(text, value);
}

} // namespace torvane
