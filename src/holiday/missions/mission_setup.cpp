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

bool NeedsBoard(const Data::LevelRecord& record) {
    if (record.keywords)
        if (const auto tooLong = std::ranges::find_if(*record.keywords, IsTooLong); tooLong != record.keywords->end()) {
            AnalyticsHelper::LogEvent("DM_KeywordLengthOver", {tooLong->text});
            return true;
        }
    return !HasSoundBoard(record);
}

bool HasWordsToDraw(int category) {
    const auto& categories = Root::Data().categories;
    return category >= 0 && category < std::ssize(categories) && !categories[category].keywords.empty();
}

}  // namespace

void CheckAndGenerateCategory(Data::Level& level) {
    Data::LevelRecord& record = level.record();
    const int count = std::ssize(Root::Data().categories);
    if (count > 0 && (record.category < 0 || record.category >= count)) {
        record.category = Random::Range(0, count);
        // Words of the lost category would not match the new one's name.
        record.keywords.reset();
        level.SaveContext();
    }
    level.category = record.category;
}

bool CanBePlayed(const Data::Level& level) {
    return HasSoundBoard(level.record()) || HasWordsToDraw(level.record().category);
}

bool HasMissionsToPlay(int month, int day) {
    const Data::Level* first = FindLevel(month, ConvertDayToStartLevelIndex(day));
    return first && (!Root::Data().categories.empty() || HasSoundBoard(first->record()));
}

bool CheckAndGenerateBoardAndKeyword(Data::Level& level, DIFFICULTY difficulty) {
    Data::LevelRecord& record = level.record();
    if (NeedsBoard(record)) {
        if (!HasWordsToDraw(record.category)) return false;
        const Data::Level generated = HolidayMode::LevelGenerator::Generate(record.category, difficulty);
        record.board = generated.board;
        record.keywords = generated.keywords;
        level.SaveContext();
    }
    level.board = record.board;
    level.keywords = *record.keywords;
    level.size = SystemConfig::DailyMissionBoardWidth;
    return true;
}

int RewardOf(DIFFICULTY difficulty) { return SystemConfig::HolidayMissionReward[static_cast<size_t>(difficulty)]; }

int RewardForKeywordCount(int keywordCount) {
    for (const DIFFICULTY difficulty : {DIFFICULTY::HARD, DIFFICULTY::NORMAL})
        if (HolidayMode::LevelGenerator::ConfigOf(difficulty).keywordCount() == keywordCount)
            return RewardOf(difficulty);
    return RewardOf(DIFFICULTY::EASY);
}

}  // namespace DailyMissions
