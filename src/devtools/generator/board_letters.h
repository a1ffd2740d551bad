#pragma once

#include <optional>
#include <span>
#include <string>

// Play lays a board out a byte a tile, and level files are UTF-8, so a cell holds a printable character of ASCII and
// nothing else: a letter of two or more bytes, such as "é", would fall apart into tiles of its bytes.
bool IsBoardLetter(char letter);
// The first character of the text, with all its bytes, that no cell can hold. Blanks are passed over.
std::optional<std::string> FindUnfitLetter(std::string_view text);
// Why one of the words cannot lie on a board one letter a cell, naming it, if one cannot. Blanks part a word's pieces.
std::optional<std::string> FindLetterFault(std::span<const std::string> words);
