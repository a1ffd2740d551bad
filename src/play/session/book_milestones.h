#pragma once

#include <algorithm>
#include <array>

// The word counts at which the hidden-words book is announced to have a bonus.
inline constexpr std::array bonusPoints{5, 15, 30, 60, 90};

// The lowest counts only in the first book.
constexpr bool IsBookMilestone(int wordCount, int bookIndex) {
    return std::find(bonusPoints.begin() + (bookIndex > 0 ? 1 : 0), bonusPoints.end(), wordCount) != bonusPoints.end();
}
