#pragma once

#include <string_view>

#include "modules/kit/point.h"

// The game's shared choices. Their numbers are stored in the level file and in the player's records: never renumber.
namespace GameUtility {

enum class MODE { DEFAULT, BONUS_CHALLENGE, HOLIDAY_MISSION, HARD_MODE, PRO_MODE, POP_MODE };
// The way a word runs on the board; rows grow downward.
enum class DIRECTION { S, SE, E, NE, N, NW, W, SW, NONE };
enum class DIFFICULTY { EASY, NORMAL, HARD };
enum class THEME { NORMAL, CHRISTMAS };
enum class LETTER_OBJECT { CLUE };
enum class LETTER_AREA { ROLLING };

// clang-format off
enum class CATEGORY {
    ANIMALS, FOOD, HOUSE, COUNTRIES, SPORTS, FRUITS, ART, SONGS, BEACH, SCHOOL, VACATION, FASHION, MUSIC, MOVIES,
    CITIES, TRANSPORTATION, JOBS, PLACES, BAKERY, FARM, SOCIAL, FEELING, ENTERTAINMENT, SUPERMARKET, SEAFOODS,
    CHARACTERS, FURNITURE, NATURE, CHRISTMAS, VEGETABLE, SPACE, BEVERAGES, COSMETIC, BRAND
};
// clang-format on

constexpr int kDirectionCount = 8;
constexpr int kCategoryCount = 34;

// The member's own name, such as "HARD_MODE"; empty for a number that is no member.
std::string_view NameOf(MODE mode);
std::string_view NameOf(DIRECTION direction);
std::string_view NameOf(DIFFICULTY difficulty);
std::string_view NameOf(CATEGORY category);

// Degrees, anticlockwise from straight down.
float ConvertDirectionToAngleValue(DIRECTION direction);
// From one letter of a word to the next.
Point ConvertDirectionToIndexVector(DIRECTION direction);
DIRECTION RotateLeft(DIRECTION direction);
DIRECTION RotateRight(DIRECTION direction);

}  // namespace GameUtility
