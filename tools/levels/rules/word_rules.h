#pragma once

#include <string>
#include <vector>

#include "data/levels/level_data.h"

// The rules about a level's words that need no board.
namespace levels {

// The reasons why something may not ship, in words for its author. Empty when all is well.
struct Problems : std::vector<std::string> {
    void Require(bool isMet, std::string reason) {
        if (!isMet) push_back(std::move(reason));
    }
    // Takes over the problems of a part, with its name in front.
    void Add(const std::string& name, const Problems& ofPart) {
        for (const std::string& reason : ofPart) push_back(name + ": " + reason);
    }
};

constexpr int kMaxWordLength = 12;
constexpr int kMaxHiddenLength = 8;

// Whether one word holds the other, read from either end. Such words cannot share a board.
bool Overlap(const std::string& a, const std::string& b);

// The mode is DEFAULT, BONUS_CHALLENGE, HARD_MODE or PRO_MODE.
Problems CheckWords(const Data::Level& level, GameUtility::MODE mode);

}  // namespace levels
