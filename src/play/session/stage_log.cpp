/*
 * Reports the start and end of a level to AnalyticsHelper and ClearInfoLogHelper, and two early
 * levels to attribution. Stages are identified by the name that StageName builds, so the level
 * number sent along is a constant.
 */
#include "play/session/stage_log.h"

#include <limits>

#include "analytics/analytics_helper.h"
#include "data/economy/clear_info_log_helper.h"
#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform_context.h"

namespace StageLog {
namespace {

// Stages are told apart by their names.
constexpr int kNoLevelNumber = std::numeric_limits<int>::max();

}  // namespace

std::string StageName(std::string_view series, int packageNumber, std::string_view packageName, int levelIdx,
                      std::string_view author) {
    // Package 7 named "GREEN_HILL" in series "S", with levelIdx 4 and author "unknown", gives
    // "S/007_GREENHILL/5@unknown".
    return fmt::format("{}/{:03}_{}/{}@{}", series, packageNumber, Strings::Replace(packageName, "_", ""), levelIdx + 1,
                       author);
}

std::string AuthorOrUnknown(const Data::Level& level) { return level.author.empty() ? "unknown" : level.author; }

void Start(const std::string& stageName, int wordCount) {
    authorInfo = stageName;
    const PlatformContext* context = PlatformContext::Instance();
    // Only this event gets the name without spaces; authorInfo and ClearInfoLogHelper keep it as
    // given.
    AnalyticsHelper::StartStageEvent(Strings::Replace(stageName, " ", ""), kNoLevelNumber);
    ClearInfoLogHelper::OnStartGame(stageName, wordCount, context && context->isFirstRun);
}

void End(bool isCleared, int foundCount) {
    AnalyticsHelper::EndStageEvent(isCleared, -1, 0, kNoLevelNumber);
    ClearInfoLogHelper::OnEndGame(isCleared, foundCount);
}

void LogAttributionLevel(const LevelRef& level) {
    const int number = level.GetCurrentTotalLevel();
    // Hard levels are left out. Of the others, number 11 logs "af_level11" and number 10 logs
    // nothing.
    if (level.IsHard() || (number != 1 && number != 11)) return;
    const std::string name = fmt::format("af_level{0}", number);
    AnalyticsHelper::LogEvent(name, ANALYTICS_TYPE::ATTRIBUTION, TextMap{{name, "1"}});
    Debugger::Log(name);
}

}  // namespace StageLog
