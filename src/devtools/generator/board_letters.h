#pragma once

#include <optional>
#include <string>
#include <string_view>

// Play lays a board out a byte a tile, and level files are UTF-8, so a cell holds a printable character of ASCII and
// nothing else: a letter of two or more bytes, such as "é", would fall apart into tiles of its bytes.

// The first character of the text, with all its bytes, that no cell can hold. Blanks are passed over.
std::optional<std::string> FindUnfitLetter(std::string_view text);
// Why the word cannot lie on a board one letter a cell, naming it and the letter, if it cannot. Blanks part a word's
// pieces.
std::optional<std::string> FindLetterFault(std::string_view word);
