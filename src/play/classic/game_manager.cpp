/*
 * Makes the stage name for the logs from difficulty, package, level and author, then removes the
 * spaces, so "Big Cats" becomes "BigCats".
 */
#include "play/classic/game_manager.h"

#include "engine/base/strings.h"
#include "play/session/stage_log.h"

std::string GameManager::StageName() const {
    const std::string name =
        StageLog::StageName(level.IsHard() ? "001_HARD" : "000_NORMAL", level.packageIdx, PackageData().name,
                            level.levelIdx, StageLog::AuthorOrUnknown(LevelData()));
    return Strings::Replace(name, " ", "");
}
