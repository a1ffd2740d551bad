#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/levels/keyword.h"

// The player's progress. An absent list differs from an empty one: it is not stored, and migrations tell them apart.
namespace Data {

// Names with a flag each, in the order of adding. Only the presence of a name matters to the game.
struct NameFlags {
    bool Contains(std::string_view name) const;
    // False when the name was there already.
    bool Add(std::string name, bool flag = false);
    bool Remove(std::string_view name);
    bool operator==(const NameFlags&) const = default;

    std::vector<std::pair<std::string, bool>> entries;
};

inline bool Holds(const std::optional<NameFlags>& names, std::string_view name) {
    return names && names->Contains(name);
}

// The list or map, created empty when it is absent.
template <class T>
T& Ensure(std::optional<T>& field) {
    return field ? *field : field.emplace();
}

struct PackageRecord {
    static constexpr std::string_view kTypeName = "Data.Package.Record";

    bool isClear = false;
    bool isLocked = false;
    bool isAllowFreeTrial = false;
};

struct LevelRecord {
    static constexpr std::string_view kTypeName = "Data.Level.Record";
    static constexpr std::string_view kNoBoard = "NONE";

    bool isClear = false;
    std::optional<NameFlags> extraWords;
    // The words found so far in a level that the player left unfinished.
    std::optional<std::vector<std::string>> markedKeywords;
    // In a pro level, also its bonus words.
    std::optional<NameFlags> hiddenWords;

    // A daily mission's board, once it has been generated on the device.
    std::string board{kNoBoard};
    std::optional<std::vector<Keyword>> keywords;
    int category = -1;

    bool operator==(const LevelRecord&) const = default;
};

// The game-wide record.
struct SaveData {
    static constexpr std::string_view kTypeName = "Data.SaveData";
    static constexpr size_t kBonusStepsPerBook = 5;

    // These three first give the book at least one page, and the last also gives every page its flags.
    int CurrentBookIndex();
    std::vector<std::string>& CurrentHiddenWordsBook();
    std::vector<bool>& CurrentIsClearHiddenWordsBonus();

    // The level cleared last, of each kind of package.
    int recentPlayPackIdx = -1, recentPlayLevelIdx = -1;
    int recentPlayHardPackIdx = -1, recentPlayHardLevelIdx = -1;
    int recentPlayProPackIdx = -1, recentPlayProLevelIdx = -1;
    int recentPlayPopPackIdx = -1, recentPlayPopLevelIdx = -1;
    int findHiddenWordsCount = 0;
    bool enableNoti = true;
    // The player has answered the rate question.
    bool isSureHavingFun = false;
    // The groups whose clear has been shown.
    std::optional<NameFlags> clearGroups;
    // These two are from the time before the book had pages.
    std::optional<std::vector<std::string>> totalHiddenWords;
    std::optional<std::vector<bool>> isClearHiddenWordsBonus;
    bool isFirstRewardVideo = true;
    bool isFirstHintRewardVideo = true;
    bool isFirstHMChanceRewardVideo = true;
    // The words of each page; the last page is the current one.
    std::optional<std::vector<std::vector<std::string>>> hiddenWordsBook;
    bool isCompleteCollectHiddenWords = false;
    std::optional<std::vector<std::vector<bool>>> isClearHWBonusByBook;
    int themeIndex = 0;
    bool isShowWhatsNewPopup = true;
    bool isSendFirstSelectLog = false;
    int enterDMPopupCount = 0;
    // The calendar's bonus steps that have been paid.
    std::optional<std::vector<bool>> isBonusDoneEvenMonth, isBonusDoneOddMonth;
    bool isFirstExtremeLevelPlay = true;
    // Found and not yet claimed.
    int findExtraWordsCount = 0;
    bool isUnlockWand = false, isUnlockPinwheel = false;

    bool operator==(const SaveData&) const = default;
};

// The stored form: compact JSON of the fields in their order, without absent ones and empty texts.
template <class Record>
std::string ToRecordText(const Record& record);
// Unknown names are skipped and missing ones keep their defaults. Nothing when the text is no such record.
template <class Record>
std::optional<Record> FromRecordText(std::string_view text);

}  // namespace Data
