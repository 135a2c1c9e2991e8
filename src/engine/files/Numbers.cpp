/*
 * Reads numbers strictly, so that text left over makes the whole result empty; parseNumbers cuts
 * at the commas and gives each piece to parseNumber.
 */
#include "engine/files/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace torvane {

namespace {

std::string_view trimmedOf(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    // For " 12 " the first kept character is at 1 and the last at 2, which makes a length of 2.
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

} // namespace

std::string_view trimmed(std::string_view text) {
    return trimmedOf(text, " \t\r\n");
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars takes a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses "12px", and isfinite refuses "inf" and "nan", which from_chars
    // accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<std::vector<float>> parseNumbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    // Equality is let in so that an empty last piece is read and refused: "1," fails, and so does
    // empty text.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(',', start), text.size());
        const auto number = parseNumber(trimmedOf(text.substr(start, end - start), "{} \t\r\n"));
        // Checked before narrowing: 1e39 is a finite double but too large for a float.
        if (!number || std::abs(*number) > std::numeric_limits<float>::max())
            return std::nullopt;
        numbers.push_back(static_cast<float>(*number));
        start = end + 1;
    }
    if (numbers.size() != count)
        return std::nullopt;
    return numbers;
}

} // namespace torvane
