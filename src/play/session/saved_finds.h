// The words found in a level that the player leaves unfinished.
#pragma once

#include "play/board/letter_grid.h"
#include "play/marking/marking_lines.h"
#include "play/words/word_board.h"

// Also when the player left without a find.
inline bool IsContinueLevel(const Data::Level& level) { return level.record().markedKeywords.has_value(); }

void SaveMarkedKeywords(const Data::Level& level, const std::vector<std::string>& found);
// Marks the words and draws their lines, then forgets them: they come back only once. Finds that do not fit the level
// any more are dropped. True when the level takes up the finds of an earlier visit, which may be none.
bool LoadMarkedKeywords(const Data::Level& level, IWordBoard& wordBoard, const LetterGrid& grid, MarkingLines& lines);
