#pragma once

#include <array>

#include "data/levels/level_data.h"
#include "engine/scene/component.h"
#include "play/filter/word_layout.h"

// The level editor's board generator: lays the words of its settings out afresh and hands the editor a new level.
class Generator : public Component {
public:
    // The words that were placed, and a board with blanks around them. Raised also when some found no place.
    static inline Event<const Data::Level&> OnCompleteGenerate;
    // Raised in place of it, with why, for a word that cannot lie one letter a cell. Nothing is placed then.
    static inline Event<const std::string&> OnRefuseWord;

    // Takes the words and settings from a level.
    void Load(const Data::Level& level, GameUtility::MODE mode);
    // False when the placement stopped early, or when a word was refused.
    bool Generate();
    // Gives every blank of the last board a random letter.
    void Fill() { layout.Fill(); }
    static char RandomLetter() { return WordLayout::RandomLetter(); }

    const std::string& LetterBoard() const { return layout.LetterBoard(); }
    // The words of the last generation that found no place, longest first.
    const std::vector<std::string>& Unplaced() const { return layout.Unplaced(); }
    GameUtility::CATEGORY Category() const { return _category; }

    GameUtility::DIFFICULTY difficulty = GameUtility::DIFFICULTY::EASY;
    GameUtility::CATEGORY _category = GameUtility::CATEGORY::ANIMALS;
    int _boardSize = 0;
    std::vector<std::string> _keywords;
    std::vector<std::string> _hiddenWords;
    // Written on the board, but not listed in the level.
    std::vector<std::string> _extraWords;

    GameUtility::MODE currentMode = GameUtility::MODE::DEFAULT;
    bool isHolidayMission = false;
    std::string description;
    // How many words may take each of the DirectionPicker's difficulties. No more words than their sum are placed.
    std::array<int, 4> difficultyCount{};
    std::array<int, 2> hm_difficultyCount{};
    int hm_boardHeight = 0;

private:
    bool Place(std::vector<std::string> totalKeywords);
    void AddKeywordToList(const Data::Keyword& keyword, Data::Level& level) const;

    WordLayout layout;
};
