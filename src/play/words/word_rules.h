// The rules of a list of words to find, apart from anything that is drawn.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/levels/keyword.h"

// Which of a level's words the player has found. Words are matched by their letters alone, wherever they were dragged.
class FoundWords {
public:
    // Nothing is found yet. The indices that it answers with are those of this list.
    void Reset(const std::vector<Data::Keyword>& words = {});

    // The first word with these letters, found or not.
    std::optional<size_t> IndexOf(std::string_view letters) const;
    // The same, unless these letters have been found already.
    std::optional<size_t> Match(std::string_view letters) const;
    // Nothing as soon as one of them is no word of the level.
    std::optional<std::vector<size_t>> IndicesOf(const std::vector<std::string>& saved) const;
    void Add(std::string letters) { checkedKeywords.push_back(std::move(letters)); }

    // In the order found.
    const std::vector<std::string>& CheckedKeywords() const { return checkedKeywords; }
    // Those of the words that are still to be found.
    std::vector<Data::Keyword> Unfound(std::vector<Data::Keyword> words) const;
    bool IsClear() const;
    // After the 1st, 3rd and 5th find and every third from there, but never after the last.
    bool IsShowPraise() const;
    int GetMarkingColorIndex() const;

private:
    std::vector<std::string> wanted;
    std::vector<std::string> checkedKeywords;
};

std::string Reversed(std::string_view letters);

// Spreads hints over the words: all first letters, then all second ones, and the hidden words only after the rest.
class HintRounds {
public:
    struct Word {
        bool isHidden = false;
        // Nothing for a word that is found or has no letter left to hint.
        std::optional<int> nextLetter;
    };

    // The word whose turn it is.
    std::optional<size_t> Next(std::span<const Word> words);

private:
    std::optional<size_t> NextAmong(std::span<const Word> words, bool hidden);

    int hintLetterIndex = 0;
    bool isRemainOnlyHiddenWordsHint = false;
};

// A word's place in the list.
struct WordSlot {
    Data::Keyword word;
    // Its index among the hidden words, if it is one.
    std::optional<size_t> hiddenIndex;
};

// Alphabetical, the hidden words first and around the middle of the top row.
std::vector<WordSlot> SlotOrder(std::vector<Data::Keyword> keywords, std::vector<Data::Keyword> hiddenWords);
// Alphabetical throughout; the hidden words keep the indices that they have in the level.
std::vector<WordSlot> BonusSlotOrder(const std::vector<Data::Keyword>& keywords,
                                     const std::vector<Data::Keyword>& hiddenWords);

// A letter of that word earns a star when no other word has it, so that no find can uncover it.
bool IsStarLetter(char letter, size_t wordIndex, const std::vector<Data::Keyword>& words);

// What a found word uncovers. `covered` has each hidden word's letters, with a blank for those that need no uncovering.
std::vector<Data::HiddenLetter> UncoveredBy(std::string_view letters, const std::vector<std::string>& covered);

// A stretch of a row, by its middle and its width.
struct RowSpan {
    float x = 0;
    float width = 0;
};
// Narrows the widest and moves the rest aside, no more than it takes to keep a gap between them within the row.
std::vector<RowSpan> FitRow(std::vector<RowSpan> spans, float rowWidth, float gap);
