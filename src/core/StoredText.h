#pragma once

#include <cstdint>
#include <string>

namespace torvane {

/// A value as the save database holds it. These texts are the file format, whatever the locale.
std::string toStoredText(const std::string& value);
std::string toStoredText(int value);
std::string toStoredText(bool value);
std::string toStoredText(float value);
std::string toStoredText(std::int64_t value);

/// Reads the value that `text` begins with. Without one, `value` is left alone and the answer is false. A whole
/// number beyond the range of an int is read as the nearer end of that range.
bool fromStoredText(const std::string& text, std::string& value);
bool fromStoredText(const std::string& text, int& value);
bool fromStoredText(const std::string& text, bool& value);
bool fromStoredText(const std::string& text, float& value);
bool fromStoredText(const std::string& text, std::int64_t& value);

} // namespace torvane
