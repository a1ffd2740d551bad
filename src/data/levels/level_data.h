#pragma once

#include <map>

#include "data/levels/context_holder.h"
#include "data/levels/records.h"

// The level content of a data set: one tree, read from the level file and never changed by the game. Packages, levels
// and the game data each hold a progress record: `level.record().isClear = true; level.SaveContext();`.
namespace Data {

// Something that sits on one letter.
struct ObjectInfo {
    bool operator==(const ObjectInfo&) const = default;

    GameUtility::LETTER_OBJECT type = GameUtility::LETTER_OBJECT::CLUE;
    int v1 = 0, v2 = 0;
};

// A part of the board. A rolling area runs from the cell (v1, v2) to the cell (v3, v4), both included.
struct AreaInfo {
    bool operator==(const AreaInfo&) const = default;

    GameUtility::LETTER_AREA type = GameUtility::LETTER_AREA::ROLLING;
    int v1 = 0, v2 = 0, v3 = 0, v4 = 0;
};

struct Level : ContextHolder<LevelRecord> {
    int Rows() const { return size > 0 ? static_cast<int>(board.size()) / size : 0; }
    bool operator==(const Level&) const = default;

    std::string author;
    std::vector<Keyword> keywords;
    std::vector<Keyword> hiddenWords;
    // One letter a cell, row by row.
    std::string board;
    // The board's width.
    int size = 0;
    // A GameUtility::CATEGORY.
    int category = 0;
    // The two-letter prefixes of the extra-word dictionaries that the level needs.
    std::vector<std::string> vocaKeys;
    std::string description;
    // By the cell's index in the board, as decimal text.
    std::map<std::string, ObjectInfo> objectInfos;
    std::vector<AreaInfo> areaInfos;
};

struct Package : ContextHolder<PackageRecord> {
    int GetClearCount() const;
    // Whether a bonus level follows that normal level.
    bool IsBeforeBonusLevel(int index) const { return ConvLevelIndexToBonusIndex(index + 1) >= 0; }
    // The bonus level that stands right before that normal level, or -1.
    int ConvLevelIndexToBonusIndex(int levelIdx) const;
    bool operator==(const Package&) const = default;

    std::string name;
    // The name that the menus show.
    std::string display;
    std::string group;
    int reward = 0;
    bool isHard = false;
    bool isHidden = false;
    // For each bonus level, the normal level before which it stands.
    std::vector<int> bonusInsertIndex;
    std::vector<Level> levels;
    std::vector<Level> bonuses;
};

struct GameData : ContextHolder<SaveData> {};

// The words from which boards are generated on the device.
struct Category {
    bool operator==(const Category&) const = default;

    std::string key;
    std::string name;
    std::vector<std::string> keywords;
};

// The package groups in order, and the title shown when each is cleared.
struct GroupInfo {
    bool operator==(const GroupInfo&) const = default;

    std::vector<std::string> names;
    std::vector<std::string> clearTitles;
};

struct Root {
    // The hard packages, the pro packages, or for any other mode the normal ones.
    const std::vector<Package>& PackagesOf(GameUtility::MODE mode) const;
    // Null, without a word in the log, for an index out of range. BONUS_CHALLENGE finds a package's bonus level.
    const Package* FindPackage(int packIdx, GameUtility::MODE mode = GameUtility::MODE::DEFAULT) const;
    const Level* FindLevel(int packIdx, int levelIdx, GameUtility::MODE mode = GameUtility::MODE::DEFAULT) const;
    bool operator==(const Root&) const = default;

    GameData gameData;
    std::vector<Package> packages;
    std::vector<Level> bonusChallenges;
    // The levels of an earlier calendar, kept so that a migration can clear their records.
    std::vector<Level> holidayMissions;
    std::vector<Package> hardPackages;
    std::vector<Category> categories;
    // Three levels a day.
    std::vector<Level> oddMonthDailyMissions;
    std::vector<Level> evenMonthDailyMissions;
    GroupInfo groupInfo;
    GroupInfo hardGroupInfo;
    std::vector<Package> proPackages;
    GroupInfo proGroupInfo;
    std::vector<Package> popPackages;
    GroupInfo popGroupInfo;
};

}  // namespace Data
