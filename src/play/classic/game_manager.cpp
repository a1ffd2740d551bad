#include "play/classic/game_manager.h"

#include "data/game_utility.h"
#include "engine/base/strings.h"
#include "play/session/stage_log.h"

namespace {

constexpr LevelRef kHiddenWordTutorialLevel{0, 2};
constexpr LevelRef kHintTutorialLevel{0, 3};

}  // namespace

std::string GameManager::StageName() const {
    const std::string name =
        StageLog::StageName(level.IsHard() ? "001_HARD" : "000_NORMAL", level.packageIdx, PackageData().name,
                            level.levelIdx, StageLog::AuthorOrUnknown(LevelData()));
    return Strings::Replace(name, " ", "");
}

void GameManager::PrepareTutorialLevel() {
    if (level == kHiddenWordTutorialLevel) GameUtility::RemoveHiddenWord(level.packageIdx, level.levelIdx, "EGG");
    if (level == kHintTutorialLevel) uiManager->SetButtonIn();
}
