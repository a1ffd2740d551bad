/*
 * Walks a table of migrations in ascending version order and runs those that are newer than the
 * installed version and not yet marked in Prefs. The steps edit the shared save data, the records
 * of levels and packages, and single Prefs keys. Later steps build on what earlier ones left: the
 * bonus flags written at 10010 move into the first book at 10100, and the holiday marks that 10105
 * leaves are turned into daily ones at 10106. The two functions at the end stand outside the table
 * and set no marker.
 */
#include "app/migrations.h"

#include "app/level_skip.h"
#include "data/levels/data_container.h"
#include "data/menus/data_helper.h"
#include "device/settings.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "holiday/missions/mission_days.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"
#include "screens/reminders/gw_alarm.h"
#include "services/notifications/alarm.h"

namespace Migrations {
namespace {

using Packages = std::vector<Data::Package>;
using Words = std::optional<std::vector<std::string>>;

// False when there was no such key.
bool TakeKey(const std::string& key) {
    if (!Prefs::HasKey(key)) return false;
    Prefs::DeleteKey(key);
    return true;
}

// Both indices count from 0. One out of range is logged and gives null, so callers must test the
// result.
const Data::Level* LevelAt(const Packages& packages, size_t packIdx, size_t levelIdx) {
    if (packIdx < packages.size() && levelIdx < packages[packIdx].levels.size())
        return &packages[packIdx].levels[levelIdx];
    Debugger::Warning("A migration found no level {} in package {}", levelIdx, packIdx);
    return nullptr;
}

// Hidden words and their book

bool ReplaceFirst(Words& words, const std::string& before, const std::string& after) {
    // No list, or a list without the word, counts as nothing replaced. Otherwise the new word
    // takes the old one's place, so the order stays.
    if (!words) return false;
    const auto found = std::ranges::find(*words, before);
    if (found == words->end()) return false;
    *found = after;
    return true;
}

// The word is kept in the save data's list and in the level's own record, and each is saved only
// if it changed. A missing level still leaves the first list updated.
void MigrationForHiddenWord(const std::string& before, const std::string& after, int packageIdx, int levelIdx) {
    if (ReplaceFirst(GetSaveData().totalHiddenWords, before, after)) StoreSaveData();

    const Data::Level* level = LevelAt(Root::Data().packages, packageIdx, levelIdx);
    if (!level) return;
    Data::LevelRecord& record = level->record();
    const bool wasFound = record.hiddenWords && record.hiddenWords->Remove(before);
    if (wasFound) record.hiddenWords->Add(after);
    // ReplaceFirst must stay on the left: behind a true wasFound it would be skipped, and the
    // marked word would keep its old text.
    if (ReplaceFirst(record.markedKeywords, before, after) || wasFound) level->SaveContext();
}

void MigrationForHiddenWords() { MigrationForHiddenWord("SCHOOL", "CAKE", 1, 4); }

void MigrationForHiddenBonus() {
    Data::SaveData& save = GetSaveData();
    const size_t found = save.totalHiddenWords ? save.totalHiddenWords->size() : 0;
    // Starts from an empty list, so flags stored earlier are not added to.
    auto& flags = save.isClearHiddenWordsBonus.emplace();
    // One flag for each threshold, in rising order: 17 words found give true, true, false, false,
    // false.
    for (const size_t threshold : {5, 15, 30, 60, 90}) flags.push_back(found >= threshold);
    StoreSaveData();
}

// Turns the single list of words and its flags into the first entry of the lists kept per book.
// The old fields are read before they are reset, and one save stores both changes.
void MigrationForExpandBook() {
    Data::SaveData& save = GetSaveData();
    const std::vector<bool> nonePaid(Data::SaveData::kBonusStepsPerBook, false);
    save.hiddenWordsBook.emplace().push_back(Data::Ensure(save.totalHiddenWords));
    save.isClearHWBonusByBook.emplace().push_back(save.isClearHiddenWordsBonus.value_or(nonePaid));
    save.totalHiddenWords.reset();
    save.isClearHiddenWordsBonus.reset();
    StoreSaveData();
}

// Seasons, reminders and missions

void SetThemeIndex(int index) {
    GetSaveData().themeIndex = index;
    StoreSaveData();
}

// Listed at 10102 and at 10105, so a device older than both runs it twice in one go.
void MigrationGWAlarm() {
    for (const int day : {1, 2, 3, 5, 7, 14}) Alarm::Unregister(fmt::format("day_{}_noti", day));
    GWAlarm::RegisterDaysAlarm();
}

std::string HolidayMark(int day) { return fmt::format("HM_DayClear_{0}", day); }

void MigrationHolidayMissionClearRecord() {
    for (const Data::Level& level : Root::Data().holidayMissions) {
        level.record().isClear = false;
        level.SaveContext();
    }
    // Days 1 to 10 keep their marks, which the step for 10106 picks up.
    for (int day = 11; day <= 31; ++day) TakeKey(HolidayMark(day));
    Prefs::Save();
}

void MigrationHolidayMissionToDailyMission() {
    const int month = Clock::Now().Month();
    Prefs::SetInt("DM_CURRENT_MONTH", month);
    // TakeKey comes first so that the old marks go in every month, while only January carries them
    // over. In January the mark of day 7 becomes the daily mission's mark for month 1, day 7; in
    // March it is just deleted.
    for (int day = 1; day <= 31; ++day)
        if (TakeKey(HolidayMark(day)) && month == 1) Prefs::SetInt(DailyMissions::DayClearKey(month, day), 1);
}

// Packages

void RemoveAllMarkedKeywordsAtHardMode() {
    for (const Data::Package& package : Root::Data().hardPackages) {
        for (const Data::Level& level : package.levels) {
            if (!level.record().markedKeywords) continue;
            level.record().markedKeywords->clear();
            level.SaveContext();
        }
    }
}

// The first two packages once had five levels each: whoever finished those keeps the packages finished.
void ClearGrownPackages(const Packages& packages) {
    const auto wasFinished = [&](int packIdx) {
        const Data::Level* fifth = LevelAt(packages, packIdx, 4);
        return fifth && fifth->record().isClear;
    };
    // The second package is tested first: its fifth level being clear counts for both packages,
    // whatever the first one's record says. A result above 0 also proves that the package exists,
    // which first() below relies on.
    const int finished = wasFinished(1) ? 2 : wasFinished(0) ? 1 : 0;
    for (const Data::Package& package : std::span(packages).first(finished))
        for (const Data::Level& level : package.levels) MarkCleared(level);
}

void MigrationProModeClear() {
    ClearGrownPackages(Root::Data().proPackages);
    if (TakeKey("Tutorial_PM_0_1")) Prefs::SetInt("Tutorial_PM_0_2", 1);
}

void MigrationUnlockAllExtremePackage() {
    for (const Data::Package& package : Root::Data().hardPackages) {
        package.record().isLocked = false;
        package.SaveContext();
    }
}

void UnlockDeveloperDevice() {
    const std::string developerId = device::Settings::Text("developer.deviceId");
    if (developerId.empty() || Profile::VID() != developerId) return;
    ClearFirstLevels(AllButLast(Root::Data().packages), std::numeric_limits<int>::max());
}

// Data set B, which kept its progress in the pro packages

bool UsedDataSetB() {
    // The first key present decides, even when its value is not "B": with "A" under DataSet_10119,
    // a "B" under DataSet_10112 is not looked at.
    for (const char* key : {"DataSet_10119", "DataSet_10118", "DataSet_10116", "DataSet_10112"})
        if (Prefs::HasKey(key)) return Prefs::GetString(key, "NONE") == "B";
    return false;
}

// Counts the levels passed without a gap. With packages of 5 and 10 levels, the first one clear
// and the next one's first 3 levels clear, the result is 5 + 3 = 8; levels cleared beyond the
// first uncleared one don't count.
int CountProLevelsPassed() {
    int count = 0;
    for (const Data::Package& package : Root::Data().proPackages) {
        const auto& levels = package.levels;
        const auto isUncleared = [](const Data::Level& level) { return !level.record().isClear; };
        if (!package.record().isClear) return count + (std::ranges::find_if(levels, isUncleared) - levels.begin());
        count += levels.size();
    }
    return count;
}

void MigrationClearProgressBToC() {
    const int passed = CountProLevelsPassed();
    // The indices count from 0 and `passed` is a count, so 3 levels passed mark tutorials 0 and 1
    // but not 4.
    for (const int levelIdx : {0, 1, 4})
        if (passed > levelIdx) Prefs::SetInt(fmt::format("Tutorial_0_{}", levelIdx), 1);
    if (passed > 0) Prefs::Save();

    const auto reached = ClearFirstLevels(Root::Data().packages, passed);
    if (!reached) return;
    GetSaveData().recentPlayPackIdx = reached->packIdx;
    // Steps back one level from the place reached, but not below the package's first.
    GetSaveData().recentPlayLevelIdx = std::max(reached->levelIdx - 1, 0);
    StoreSaveData();
}

// Steps are plain function pointers, so a lambda used here cannot capture. A missing second step
// is null, which Run skips.
struct Migration {
    int version;
    // The second may be missing.
    std::array<void (*)(), 2> steps;
};

// Keep the versions ascending, as Run takes the entries in the order written. The version also
// names the Prefs marker, so changing one that devices have already run would run its steps again.
constexpr Migration kMigrations[] = {
    {10005, {MigrationForHiddenWords}},
    {10008, {DataHelper::MigrationClearGroups, [] { MigrationForHiddenWord("SUSHI", "SWEET", 14, 4); }}},
    {10010, {MigrationForHiddenBonus}},
    {10100, {MigrationForExpandBook}},
    {10102, {[] { SetThemeIndex(1); }, MigrationGWAlarm}},
    {10105, {MigrationHolidayMissionClearRecord, MigrationGWAlarm}},
    {10106, {[] { SetThemeIndex(0); }, MigrationHolidayMissionToDailyMission}},
    {10109, {RemoveAllMarkedKeywordsAtHardMode}},
    {10115, {MigrationProModeClear}},
    {10119, {MigrationUnlockAllExtremePackage, UnlockDeveloperDevice}},
    {10124, {[] {
         if (UsedDataSetB()) MigrationClearProgressBToC();
     }}},
};

}  // namespace

std::optional<int> VersionStr2Int(std::string_view versionStr) {
    auto parts = Strings::Split(versionStr, '.');
    if (parts.size() < 2) return std::nullopt;
    // Fills in a missing third part with 0 and drops whatever follows the third.
    parts.resize(3, "0");
    int number = 0;
    for (const std::string& part : parts) {
        const auto value = Strings::ToInt(part);
        // The bound keeps the sum within an int: three parts of 9999 give 100999899.
        if (!value || *value < 0 || *value > 9999) return std::nullopt;
        number = number * 100 + *value;
    }
    return number;
}

void Run(std::string_view installVersion) {
    const auto installed = VersionStr2Int(installVersion);
    if (!installed) return Debugger::Warning("The install version is unreadable: {}", installVersion);
    for (const auto& [version, steps] : kMigrations) {
        const std::string marker = fmt::format("Migration_{}", version);
        // A device installed at 10105 starts with the entry for 10106.
        if (*installed >= version || Prefs::HasKey(marker)) continue;
        for (const auto step : steps)
            if (step) step();
        // Set after the steps, so an entry whose step throws stays unmarked and is tried again on
        // the next run.
        Prefs::SetInt(marker, 1);
    }
}

void MigrationForGroupUpdate() { DataHelper::MigrationClearGroups(); }

void MigrationAppleAndBagClearForC() {
    ClearGrownPackages(Root::Data().packages);
    if (TakeKey("Tutorial_1_4")) Prefs::SetInt("Tutorial_0_9", 1);
}

}  // namespace Migrations
