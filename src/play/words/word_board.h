#pragma once

#include "data/levels/level_data.h"
#include "engine/tween/tween.h"
#include "play/words/word_rules.h"

// What the course of a level needs of its list of words, however that is shown.
class IWordBoard {
public:
    virtual void Load(const Data::Level& level, GameUtility::MODE mode) = 0;
    virtual void ResetBoard() = 0;

    // In the order of the indices that Found() answers with.
    virtual std::vector<Data::Keyword> Words() const = 0;
    virtual const FoundWords& Found() const = 0;
    // Marks a word as found on an earlier visit.
    virtual void RestoreFind(size_t wordIndex) = 0;

    virtual Sequence PlayStartAnimation() = 0;
    virtual Sequence SlidingOut() = 0;
    virtual Sequence SlidingIn() = 0;

protected:
    ~IWordBoard() = default;
};
