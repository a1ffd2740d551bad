#pragma once

#include "play/pop/level_quality.h"
#include "play/session/play_screen_handler.h"
#include "play/session/word_search_game.h"

namespace PopMode {

// The controller of the live mode, in which all normal, hard and bonus levels are played.
class GameManager final : public WordSearchGame {
public:
    GameManager() : WordSearchGame({.clearPopup = "ClearPopModePopup"}) {}

private:
    std::string StageName() const override;
    void OnLevelStarting(const Data::Level& data) override;
    void OnBoardsLoaded() override { useLevelQualityLog = !isResumed; }
    void OnPlayTime(float seconds) override { quality.Advance(seconds); }
    void ProcessMarkingSuccess(KeywordBase& matchedKeyword, const Tiles& tiles, bool isReverse) override;
    void OnStageEnded(bool isCleared) override;
    bool RewardsEveryThirdLevel() const override { return true; }
    // Its popup pays a package only for a video.
    int PackageClearReward() const override { return 0; }
    void SendLevelQualityLog(bool isWin) const;

    LevelQuality quality;
    // The times of a resumed level tell nothing.
    bool useLevelQualityLog = true;
};

}  // namespace PopMode

class PopModePlaySceneHandler final : public PlayScreenHandler {};
