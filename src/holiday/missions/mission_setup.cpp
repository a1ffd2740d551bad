/*
 * Fills in a daily mission's content and keeps it in the level's record. The category comes first,
 * through CheckAndGenerateCategory, since a board can only be generated from a category with
 * words. The board follows when the mission is about to be played. Each step stores its result and
 * later reuses it while it is still valid, then copies it into the level.
 */
#include "holiday/missions/mission_setup.h"

#include <algorithm>

#include "analytics/analytics_helper.h"
#include "data/levels/data_container.h"
#include "engine/base/random.h"
#include "holiday/missions/level_generator.h"
#include "holiday/missions/mission_days.h"

namespace DailyMissions {
namespace {

using GameUtility::DIFFICULTY;

bool IsTooLong(const Data::Keyword& keyword) { return std::ssize(keyword.text) > SystemConfig::DailyMissionBoardWidth; }

bool HasSoundBoard(const Data::LevelRecord& record) {
    if (!record.keywords || record.keywords->empty() || std::ranges::any_of(*record.keywords, IsTooLong)) return false;
    return record.board != Data::LevelRecord::kNoBoard && record.board.find(' ') == std::string::npos;
}

// Gives the same answer as a plain !HasSoundBoard; the search before it is there to log the first
// word that is too long.
bool NeedsBoard(const Data::LevelRecord& record) {
    if (record.keywords)
        if (const auto tooLong = std::ranges::find_if(*record.keywords, IsTooLong); tooLong != record.keywords->end()) {
            AnalyticsHelper::LogEvent("DM_KeywordLengthOver", {tooLong->text});
            return true;
        }
    return !HasSoundBoard(record);
}

// Checked against the current list, so a stored index beyond its end counts as no category.
bool IsCategory(int category) { return category >= 0 && category < std::ssize(Root::Data().categories); }

bool HasWordsToDraw(int category) {
    return IsCategory(category) && !Root::Data().categories[category].keywords.empty();
}

// A level file may come without categories, or with none that has words.
bool CanDrawCategory() {
    return std::ranges::any_of(Root::Data().categories,
                               [](const auto& category) { return !category.keywords.empty(); });
}

}  // namespace

void CheckAndGenerateCategory(Data::Level& level) {
    Data::LevelRecord& record = level.record();
    if (!IsCategory(record.category) && CanDrawCategory()) {
        record.category = Random::Range(0, static_cast<int>(std::ssize(Root::Data().categories)));
        // Words of the lost category would not match the new one's name.
        record.keywords.reset();
        // Saved only after a draw; a valid category costs no write.
        level.SaveContext();
    }
    level.category = record.category;
}

bool CanBePlayed(const Data::Level& level) {
    // A stored sound board is enough, even if the category has no words left.
    return HasSoundBoard(level.record()) || HasWordsToDraw(level.record().category);
}

bool HasMissionsToPlay(int month, int day) {
    // The day's first mission stands for all of them. Nothing is drawn or stored here.
    const Data::Level* first = FindLevel(month, ConvertDayToStartLevelIndex(day));
    if (!first) return false;
    // A category still to be drawn is drawn from the whole list.
    return CanBePlayed(*first) || (!IsCategory(first->record().category) && CanDrawCategory());
}

bool CheckAndGenerateBoardAndKeyword(Data::Level& level, DIFFICULTY difficulty) {
    Data::LevelRecord& record = level.record();
    if (NeedsBoard(record)) {
        // Leaves before the record is touched, so a failure changes nothing.
        if (!HasWordsToDraw(record.category)) return false;
        const Data::Level generated = HolidayMode::LevelGenerator::Generate(record.category, difficulty);
        // Board and keywords are replaced together, because a board without its words would be
        // judged unsound next time.
        record.board = generated.board;
        record.keywords = generated.keywords;
        level.SaveContext();
    }
    level.board = record.board;
    // The optional has a value here: either the stored board passed the test, which demands
    // keywords, or they were just set.
    level.keywords = *record.keywords;
    level.size = SystemConfig::DailyMissionBoardWidth;
    return true;
}

int RewardOf(DIFFICULTY difficulty) { return SystemConfig::HolidayMissionReward[static_cast<size_t>(difficulty)]; }

int RewardForKeywordCount(int keywordCount) {
    // The configurations have 5, 7 and 9 words. A count that matches neither of the two tried
    // here, such as 8 on a board that came out short, earns the EASY reward.
    for (const DIFFICULTY difficulty : {DIFFICULTY::HARD, DIFFICULTY::NORMAL})
        if (HolidayMode::LevelGenerator::ConfigOf(difficulty).keywordCount() == keywordCount)
            return RewardOf(difficulty);
    return RewardOf(DIFFICULTY::EASY);
}

}  // namespace DailyMissions
