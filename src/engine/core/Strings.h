#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);
/// The trimmed pieces between separators; none for an empty text.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole text as a number, whatever the locale. Words for infinity or for no number are none.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// The shortest text that reads back as the same number.
std::string ToText(float value);
std::string ToText(float value, int decimals);
/// The number with zeros in front, up to `digits`.
std::string Padded(int value, int digits);

/// Counts UTF-8 characters, not bytes.
int CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace engine
