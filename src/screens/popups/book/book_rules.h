// What the hidden-words book holds and pays.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/levels/records.h"
#include "play/session/book_milestones.h"

namespace BookRules {

// For each of the `bonusPoints`.
inline constexpr std::array bonusCoins{15, 20, 30, 40, 50};

enum class Milestone { Ahead, Due, Paid, NotInThisBook };
using Milestones = std::array<Milestone, bonusPoints.size()>;

// A book that does not exist is reported, and counts as empty.
std::span<const std::string> WordsOf(const Data::SaveData& save, int book);
Milestones MilestonesOf(Data::SaveData& save, int book);
// The caller pays it, and stores the record.
void MarkPaid(Data::SaveData& save, int book, size_t milestone);

// The books that have a tab, the current one last. Before it stands the oldest that still owes a milestone, so that no
// coins are out of reach, or else the one just filled.
std::vector<int> TabbedBooks(Data::SaveData& save);

}  // namespace BookRules
