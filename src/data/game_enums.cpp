/*
 * Maps the shared enums to names, angles and board steps by using each member's number as a table
 * index. The tables must therefore keep the order of the enums in the header. The two rotations
 * rely on the same numbering, in which neighbouring directions differ by 1.
 */
#include "data/game_enums.h"

#include <iterator>

namespace GameUtility {
namespace {

// A negative number becomes a huge index and fails the same test, so it too gives an empty entry.
template <class Enum, class Entry, size_t size>
Entry EntryFor(Enum member, const Entry (&table)[size]) {
    const auto index = static_cast<size_t>(member);
    return index < size ? table[index] : Entry{};
}

}  // namespace

std::string_view NameOf(MODE mode) {
    constexpr std::string_view kNames[] = {"DEFAULT",   "BONUS_CHALLENGE", "HOLIDAY_MISSION",
                                           "HARD_MODE", "PRO_MODE",        "POP_MODE"};
    return EntryFor(mode, kNames);
}

std::string_view NameOf(DIRECTION direction) {
    constexpr std::string_view kNames[] = {"S", "SE", "E", "NE", "N", "NW", "W", "SW", "NONE"};
    return EntryFor(direction, kNames);
}

std::string_view NameOf(DIFFICULTY difficulty) {
    constexpr std::string_view kNames[] = {"EASY", "NORMAL", "HARD"};
    return EntryFor(difficulty, kNames);
}

std::string_view NameOf(CATEGORY category) {
    constexpr std::string_view kNames[] = {
        "ANIMALS",   "FOOD",           "HOUSE",       "COUNTRIES", "SPORTS",     "FRUITS",    "ART",
        "SONGS",     "BEACH",          "SCHOOL",      "VACATION",  "FASHION",    "MUSIC",     "MOVIES",
        "CITIES",    "TRANSPORTATION", "JOBS",        "PLACES",    "BAKERY",     "FARM",      "SOCIAL",
        "FEELING",   "ENTERTAINMENT",  "SUPERMARKET", "SEAFOODS",  "CHARACTERS", "FURNITURE", "NATURE",
        "CHRISTMAS", "VEGETABLE",      "SPACE",       "BEVERAGES", "COSMETIC",   "BRAND"};
    // Stops the build when a category is added without its name.
    static_assert(std::size(kNames) == kCategoryCount);
    return EntryFor(category, kNames);
}

// Each step is an eighth of a turn: E is 2, so 90 degrees. NONE shares 0 with S.
float ConvertDirectionToAngleValue(DIRECTION direction) {
    return direction == DIRECTION::NONE ? 0 : static_cast<float>(direction) * 45;
}

// x is the column and y the row, so NE is one right and one up: {1, -1}. NONE lies just past the
// table and gives a default Point.
Point ConvertDirectionToIndexVector(DIRECTION direction) {
    constexpr Point kSteps[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    return EntryFor(direction, kSteps);
}

// Turns 45 degrees anticlockwise, from S to SE, and wraps from SW to S. Meant for the eight real
// directions.
DIRECTION RotateLeft(DIRECTION direction) {
    return direction == DIRECTION::SW ? DIRECTION::S : DIRECTION{static_cast<int>(direction) + 1};
}

DIRECTION RotateRight(DIRECTION direction) {
    return direction == DIRECTION::S ? DIRECTION::SW : DIRECTION{static_cast<int>(direction) - 1};
}

}  // namespace GameUtility
