/*
 * Keeps a pool with one entry for each word that may still take a difficulty, and draws directions
 * from it. Init fills the pool and sets the mode, Pick proposes a direction, and PickComplete
 * removes an entry once a word has taken it. The state is static, so one board must be finished
 * before the next Init.
 */
#include "play/filter/direction_picker.h"

#include <algorithm>
#include <array>

#include "engine/base/console.h"
#include "engine/base/random.h"

namespace {

using GameUtility::DIRECTION;
using DIFFICULTY = DirectionPicker::DIFFICULTY;
using HM_DIFFICULTY = DirectionPicker::HM_DIFFICULTY;
using Pair = std::array<DIRECTION, 2>;

// Indexed by DIFFICULTY, so the order must match the enum.
constexpr std::array<Pair, 4> kPairs = {{{DIRECTION::NW, DIRECTION::SW},
                                         {DIRECTION::W, DIRECTION::N},
                                         {DIRECTION::NE, DIRECTION::SE},
                                         {DIRECTION::E, DIRECTION::S}}};

void ReportWrongDifficulty() { Console::Error("------ Wrong Difficulty!!"); }
void ReportWrongDirection() { Console::Error("------ Wrong Direction!!"); }

template <class Difficulty>
void Refill(std::vector<Difficulty>& pool, std::span<const int> counts) {
    pool.clear();
    // Counts of 2, 0, 1, 3 give two HIGH, one LMID and three LOW, so LOW is drawn half the time.
    // Negative counts add nothing.
    for (size_t i = 0; i < counts.size(); ++i) pool.insert(pool.end(), std::max(counts[i], 0), Difficulty(i));
}

// The pool must not be empty; both callers check first.
template <class Difficulty>
Difficulty Draw(const std::vector<Difficulty>& pool) {
    return pool[Random::Range(0, static_cast<int>(pool.size()))];
}

template <class Difficulty>
void RemoveOne(std::vector<Difficulty>& pool, Difficulty difficulty) {
    // Takes out a single entry, and does nothing if there is none of that difficulty.
    if (const auto found = std::ranges::find(pool, difficulty); found != pool.end()) pool.erase(found);
}

// The candidates are a copy, so striking some out leaves the real pool whole.
DIRECTION PickDefault(std::vector<DIFFICULTY> candidates, std::span<const DIRECTION> blackList) {
    const auto isBanned = [&](DIRECTION direction) { return std::ranges::count(blackList, direction) > 0; };
    // A difficulty drops out when both of its directions are banned. Values beyond the enum have
    // no pair to look up, so they stay and are reported if drawn.
    std::erase_if(candidates, [&](DIFFICULTY difficulty) {
        return difficulty < DIFFICULTY::COUNT && std::ranges::all_of(kPairs[size_t(difficulty)], isBanned);
    });
    if (candidates.empty()) return DIRECTION::NONE;

    const DIFFICULTY difficulty = Draw(candidates);
    if (difficulty >= DIFFICULTY::COUNT) {
        ReportWrongDifficulty();
        return DIRECTION::NONE;
    }
    const Pair& pair = kPairs[size_t(difficulty)];
    const int side = Random::Range(0, 2);
    // At least one side is free after the filter above, so the other side is a valid answer when
    // the drawn one is banned.
    return isBanned(pair[side]) ? pair[1 - side] : pair[side];
}

DIRECTION PickHoliday(const std::vector<HM_DIFFICULTY>& pool) {
    if (pool.empty()) return DIRECTION::NONE;
    const HM_DIFFICULTY difficulty = Draw(pool);
    // A value beyond the enum is reported and then treated as E.
    if (difficulty >= HM_DIFFICULTY::COUNT) ReportWrongDifficulty();
    return difficulty == HM_DIFFICULTY::HIGH ? DIRECTION::W : DIRECTION::E;
}

DIFFICULTY DifficultyOf(DIRECTION direction) {
    for (size_t i = 0; i < kPairs.size(); ++i)
        if (std::ranges::count(kPairs[i], direction) > 0) return DIFFICULTY(i);
    // A direction outside the pairs, such as NONE, is reported and counts as HIGH.
    ReportWrongDirection();
    return DIFFICULTY::HIGH;
}

HM_DIFFICULTY HolidayDifficultyOf(DIRECTION direction) {
    if (direction == DIRECTION::E) return HM_DIFFICULTY::LOW;
    if (direction != DIRECTION::W) ReportWrongDirection();
    return HM_DIFFICULTY::HIGH;
}

}  // namespace

void DirectionPicker::Init(std::span<const int> difficultyCount, GameUtility::MODE mode) {
    // Pick and PickComplete choose their pool by this mode, so Init has to come before them.
    currentMode = mode;
    if (mode == GameUtility::MODE::HOLIDAY_MISSION) return Refill(hm_difficultyPool, difficultyCount);
    Refill(difficultyPool, difficultyCount);
}

DIRECTION DirectionPicker::Pick(std::span<const DIRECTION> blackList) {
    if (currentMode == GameUtility::MODE::HOLIDAY_MISSION) return PickHoliday(hm_difficultyPool);
    return PickDefault(difficultyPool, blackList);
}

void DirectionPicker::PickComplete(DIRECTION direction) {
    if (currentMode == GameUtility::MODE::HOLIDAY_MISSION)
        return RemoveOne(hm_difficultyPool, HolidayDifficultyOf(direction));
    RemoveOne(difficultyPool, DifficultyOf(direction));
}
