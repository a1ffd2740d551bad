#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text operations, independent of the locale. Texts are UTF-8 everywhere.
namespace Strings {

// Case changes touch ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// The whole text, blanks around it and a leading '+' aside, must be a finite number that fits.
std::optional<int> ToInt(std::string_view text);
std::optional<int64_t> ToInt64(std::string_view text);
std::optional<double> ToDouble(std::string_view text);

// Malformed bytes decode as U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view characters);
// The first `count` characters; never cuts inside one.
std::string Left(std::string_view utf8, size_t count);

}  // namespace Strings
