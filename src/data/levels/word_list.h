#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

// The extra-word dictionaries: one resource for each two-letter prefix, holding one word a line.
namespace WordList {

using Words = std::set<std::string, std::less<>>;

// The first two letters, in lower case.
std::string PrefixOf(std::string_view word);
// "DivideDic/ca.Dictionary.bin" for the prefix "ca".
std::string ResourceName(std::string_view prefix);

// Words keep their case; blanks around them and empty lines are dropped.
Words Read(std::string_view text);
std::string Write(const Words& words);

}  // namespace WordList
