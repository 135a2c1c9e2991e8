#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace torvane {

std::string_view trimmed(std::string_view text);

/// A finite number with nothing but blanks around it, read the same in every locale.
std::optional<double> parseNumber(std::string_view text);

/// Exactly `count` numbers with commas between them. Braces are skipped, so "{{1,2},{3,4}}" holds four.
std::optional<std::vector<float>> parseNumbers(std::string_view text, std::size_t count);

} // namespace torvane
