#include "devtools/generator/board_letters.h"

#include <algorithm>

bool IsBoardLetter(char letter) { return letter > ' ' && letter <= '~'; }

std::optional<std::string> FindUnfitLetter(std::string_view text) {
    const auto unfit = std::ranges::find_if(text, [](char c) { return c != ' ' && !IsBoardLetter(c); });
    if (unfit == text.end()) return std::nullopt;
    const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    return std::string(unfit, std::find_if_not(unfit + 1, text.end(), isContinuation));
}

std::optional<std::string> FindLetterFault(std::span<const std::string> words) {
    for (const std::string& word : words)
        if (const auto unfit = FindUnfitLetter(word))
            return "\"" + word + "\" cannot lie one letter a cell: no cell holds \"" + *unfit + "\"";
    return std::nullopt;
}
