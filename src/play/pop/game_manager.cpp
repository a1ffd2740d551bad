/*
 * Adds timing to the common word-search game: the clock follows the play time, starts afresh with
 * each level and is read when the stage ends.
 */
#include "play/pop/game_manager.h"

#include "analytics/actions/action_event_manager.h"
#include "analytics/constants.h"
#include "platform/diagnostics/debugger.h"
#include "play/session/stage_log.h"

namespace PopMode {

std::string GameManager::StageName() const {
    return StageLog::StageName("005_POPMODE", 0, PackageData().name, level.levelIdx,
                               StageLog::AuthorOrUnknown(LevelData()));
}

void GameManager::OnLevelStarting(const Data::Level& data) {
    WordSearchGame::OnLevelStarting(data);
    quality = {};
}

// The gap is closed before the base acts, so a score taken while it handles the word already
// counts this find.
void GameManager::ProcessMarkingSuccess(KeywordBase& matchedKeyword, const Tiles& tiles, bool isReverse) {
    quality.NoteFind();
    WordSearchGame::ProcessMarkingSuccess(matchedKeyword, tiles, isReverse);
}

// A lost level is rated too, while the clear counter moves only for a won level that is no bonus.
void GameManager::OnStageEnded(bool isCleared) {
    SendLevelQualityLog(isCleared);
    if (isCleared && !level.IsBonus()) ActionEventManager::AddValue(AEO_Events::CLEAR_LEVEL, 1);
}

void GameManager::SendLevelQualityLog(bool isWin) const {
    if (useLevelQualityLog)
        Debugger::Verbose("------- LevelQuality : {:.2f}", quality.Score(LevelData(), FoundCount(), isWin));
}

}  // namespace PopMode
