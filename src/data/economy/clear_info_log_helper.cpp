/*
 * Keeps one logger for the level in play: OnStartGame creates it, OnContinueGame adds moves to it,
 * and OnEndGame writes the result and discards it.
 */
#include "data/economy/clear_info_log_helper.h"

#include "analytics/logs/clear_info_logger.h"
#include "analytics/logs/marrowby_stage.h"

namespace ClearInfoLogHelper {
namespace {

// Empty outside a level, which is how the later calls know to do nothing.
std::optional<ClearInfoLogger> clearInfoLogger;

}  // namespace

void OnStartGame(std::string_view level, int totalMove, bool isFirstPlay) {
    clearInfoLogger.emplace();
    clearInfoLogger->SetAssetBundleVersion("MASTER");
    MarrowbyStage::SetStageName(level);
    clearInfoLogger->StartProcessWith(-1, isFirstPlay, totalMove, std::nullopt);
}

void OnContinueGame(int addMove) {
    if (!clearInfoLogger) return;
    clearInfoLogger->OnEarnMoveCount(addMove);
    clearInfoLogger->OnContinue();
}

void OnEndGame(bool isSuccess, int checkKeywordCount) {
    if (!clearInfoLogger) return;
    if (isSuccess)
        clearInfoLogger->FinishProcessWith(WinInfo::WIN, 1, checkKeywordCount, std::nullopt, checkKeywordCount);
    else
        clearInfoLogger->FinishProcessWith(WinInfo::FAIL, 0, checkKeywordCount, std::nullopt, 0);
    // A second call for the same level then finds no logger and reports nothing.
    clearInfoLogger.reset();
}

}  // namespace ClearInfoLogHelper
