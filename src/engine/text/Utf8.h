#pragma once

#include <string>
#include <string_view>

namespace torvane {

/// Bytes that belong to no complete character are left out.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t character);

} // namespace torvane
