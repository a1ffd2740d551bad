/*
 * Keeps the finds of an unfinished level in its record and puts them back on the next visit.
 */
#include "play/session/saved_finds.h"

#include "data/visual_config.h"

void SaveMarkedKeywords(const Data::Level& level, const std::vector<std::string>& found) {
    level.record().markedKeywords = found;
    level.SaveContext();
}

bool LoadMarkedKeywords(const Data::Level& level, IWordBoard& wordBoard, const LetterGrid& grid, MarkingLines& lines) {
    if (!IsContinueLevel(level)) return false;
    const FoundWords& found = wordBoard.Found();
    const auto words = wordBoard.Words();
    const auto saved = found.IndicesOf(*level.record().markedKeywords);

    // With every word found, no drag could clear the level.
    if (saved && saved->size() < words.size()) {
        for (const size_t index : *saved) {
            const Data::Keyword& word = words[index];
            if (!found.Match(word.Letters())) continue;
            // Read before RestoreFind, as in live play, where the colour is chosen before the word
            // is marked.
            const Color color = VisualConfig::Instance().MarkingColor(found.GetMarkingColorIndex());
            if (const Tiles tiles = grid.GetMarkingLetters(word); !tiles.empty())
                lines.RecoveryMarkedKeyword(tiles, word.location.direction, color);
            wordBoard.RestoreFind(index);
        }
    }
    // Reached even when the finds could not be used, so they are not tried again. The level is
    // saved without them at once.
    level.record().markedKeywords.reset();
    level.SaveContext();
    return saved.has_value();
}
