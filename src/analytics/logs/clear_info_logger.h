#pragma once

#include "analytics/logs/clear_info_data.h"
#include "analytics/logs/common_log_event_sender.h"

enum class ClearTimeStamp { PENDING, PLAYING, FINISHING, DONE };

// Follows one run of a level and reports its result.
class ClearInfoLogger final : public ICommonLogger {
public:
    // First sends the run that the system cut short, if there is one.
    ClearInfoLogger() { SendSavedLog(); }
    static void SendSavedLog();

    void StartProcessWith(int previousStar, bool isFirstTryLevel, int givenMove, ClearMissions startMissionInfos);
    // For callers that also name the level, which the event does not carry.
    void StartProcessWith(std::string_view, int previousStar, bool isFirstTryLevel, int givenMove,
                          ClearMissions startMissionInfos) {
        StartProcessWith(previousStar, isFirstTryLevel, givenMove, std::move(startMissionInfos));
    }
    void FinishProcessWith(WinInfo winInfo, int currentStar, int leftMove, ClearMissions finishMissionInfos,
                           int endScore);
    // Parks the run with the game's own account of how far it has come.
    void PauseProcessWith(int currentStar, int leftMove, ClearMissions currentMissionInfos, int endScore);
    void OnPauseChanged(bool isPaused) override;

    ClearTimeStamp CurrentPhaseOn() const { return phase; }
    bool IsProcessing() const { return phase != ClearTimeStamp::DONE; }

    void OnEarnMoveCount(int moveCount) { clearInfoData.Main.earnMoveCount += moveCount; }
    void OnContinue() { ++clearInfoData.Main.continueCount; }
    void SetFailReason(std::string text) { clearInfoData.Main.failReason = std::move(text); }
    void SetDynamicDifficulty(std::string text) { clearInfoData.Main.dynamicDifficulty = std::move(text); }
    void SetAssetBundleVersion(std::string text) { clearInfoData.Main.assetBundleVersion = std::move(text); }
    void SetCustom(std::string text) { clearInfoData.Main.customData = std::move(text); }
    void AddUsedItem(std::string itemId) { clearInfoData.Main.usedItems.push_back(std::move(itemId)); }
    void AddInventoryItem(std::string itemId);
    void SetNarrowness(float value);
    void SendNarrowness(WinInfo winInfo, float value);

private:
    void Park();

    ClearInfoData clearInfoData;
    ClearTimeStamp phase = ClearTimeStamp::PENDING;
};
