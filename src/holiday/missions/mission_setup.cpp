#include "holiday/missions/mission_setup.h"

#include <algorithm>

#include "analytics/analytics_helper.h"
#include "data/levels/data_container.h"
#include "engine/base/random.h"
#include "holiday/missions/level_generator.h"

namespace DailyMissions {
namespace {

using GameUtility::DIFFICULTY;

bool IsTooLong(const Data::Keyword& keyword) { return std::ssize(keyword.text) > SystemConfig::DailyMissionBoardWidth; }

bool NeedsBoard(const Data::LevelRecord& record) {
    if (!record.keywords || record.keywords->empty()) return true;
    if (const auto tooLong = std::ranges::find_if(*record.keywords, IsTooLong); tooLong != record.keywords->end()) {
        AnalyticsHelper::LogEvent("DM_KeywordLengthOver", {tooLong->text});
        return true;
    }
    return record.board == Data::LevelRecord::kNoBoard || record.board.find(' ') != std::string::npos;
}

}  // namespace

void CheckAndGenerateCategory(Data::Level& level) {
    Data::LevelRecord& record = level.record();
    const int count = std::ssize(Root::Data().categories);
    if (record.category < 0 || record.category >= count) {
        record.category = Random::Range(0, count);
        // Words of the lost category would not match the new one's name.
        record.keywords.reset();
        level.SaveContext();
    }
    level.category = record.category;
}

void CheckAndGenerateBoardAndKeyword(Data::Level& level, DIFFICULTY difficulty) {
    Data::LevelRecord& record = level.record();
    if (NeedsBoard(record)) {
        const Data::Level generated = HolidayMode::LevelGenerator::Generate(record.category, difficulty);
        record.board = generated.board;
        record.keywords = generated.keywords;
        level.SaveContext();
    }
    level.board = record.board;
    level.keywords = *record.keywords;
    level.size = SystemConfig::DailyMissionBoardWidth;
}

int RewardOf(DIFFICULTY difficulty) { return SystemConfig::HolidayMissionReward[static_cast<size_t>(difficulty)]; }

int RewardForKeywordCount(int keywordCount) {
    for (const DIFFICULTY difficulty : {DIFFICULTY::HARD, DIFFICULTY::NORMAL})
        if (HolidayMode::LevelGenerator::ConfigOf(difficulty).keywordCount() == keywordCount)
            return RewardOf(difficulty);
    return RewardOf(DIFFICULTY::EASY);
}

}  // namespace DailyMissions
