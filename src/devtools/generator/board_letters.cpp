/*
 * Looks for text that a board cannot show; FindLetterFault puts the character that FindUnfitLetter
 * returns into a message.
 */
#include "devtools/generator/board_letters.h"

#include <algorithm>

namespace {

// Bytes from 0x80 up fail either way: as a signed char they are negative, as an unsigned one above
// '~'.
bool IsBoardLetter(char letter) { return letter > ' ' && letter <= '~'; }

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::optional<std::string> FindUnfitLetter(std::string_view text) {
    const auto unfit = std::ranges::find_if(text, [](char c) { return c != ' ' && !IsBoardLetter(c); });
    if (unfit == text.end()) return std::nullopt;
    // For "né" the search stops at byte 0xC3 and takes the continuation 0xA9 along, so the whole
    // "é" is returned.
    return std::string(unfit, std::find_if_not(unfit + 1, text.end(), IsContinuation));
}

std::optional<std::string> FindLetterFault(std::string_view word) {
    const auto unfit = FindUnfitLetter(word);
    if (!unfit) return std::nullopt;
    return "\"" + std::string(word) + "\" holds \"" + *unfit + "\", which no tile can show";
}
