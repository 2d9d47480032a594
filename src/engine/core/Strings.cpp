/*
 * Cuts, parses and prints text without regard to locale. Trim and Split return views into their
 * argument, so the caller must keep that text alive. The number parsers share one strict template,
 * and the character functions recognise UTF-8 characters by their first byte without checking that
 * the text is valid.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early is a failure too: " 12 " parses as 12, but "12px" gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class... Format>
std::string Print(float value, Format... format) {
    std::array<char, 96> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr};
}

// In UTF-8 the bytes that continue a character have 10 as their top two bits.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // A start equal to the size still counts, so "a," gives "a" and an empty piece; after the last
    // piece, start is size + 1 and the loop ends.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) {
    const auto number = ParseNumber<float>(text);
    // from_chars accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string ToText(float value) { return Print(value); }
std::string ToText(float value, int decimals) { return Print(value, std::chars_format::fixed, decimals); }

std::string Padded(int value, int digits) {
    std::string text = std::to_string(value);
    const int sign = value < 0 ? 1 : 0;
    // The sign is not counted as a digit, and zeros go behind it: -5 with 3 digits becomes "-005".
    return text.insert(sign, std::max(0, digits + sign - static_cast<int>(text.size())), '0');
}

int CharacterCount(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

std::string_view FirstCharacters(std::string_view text, int count) {
    for (size_t i = 0; i < text.size(); ++i) {
        // The count drops only at first bytes, so the cut falls between characters and never
        // inside one.
        if (StartsCharacter(text[i]) && count-- <= 0) return text.substr(0, i);
    }
    return text;
}

}  // namespace engine
