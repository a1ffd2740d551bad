/*
 * Gathers a run's data while the level is played and sends it at the finish. The start registers
 * the logger for pauses; a pause parks a copy with a provisional finish, and a resume deletes that
 * copy. If the game ends in the background, the next logger to be constructed sends the parked
 * run. A start does not reset the gathered counts and items, so a new run needs a new logger.
 */
#include "analytics/logs/clear_info_logger.h"

#include "analytics/logs/clear_info_data_serializer.h"
#include "analytics/logs/log_helper.h"
#include "analytics/logs/marrowby_stage.h"
#include "device/guid.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"

namespace {

float GameTime() { return static_cast<float>(Time::Now()); }

}  // namespace

void ClearInfoLogger::SendSavedLog() {
    if (!ClearInfoDataSerializer::HasSavedLog()) return;
    Debugger::Log("SendSavedLog Start");
    if (const auto parked = ClearInfoDataSerializer::LoadSavedLog())
        parked->SendLog();
    else
        Debugger::Warning("SendSavedLog: Cannot Load!!!");
    // Removed whether or not it could be read, so a sent run is not sent again and an unreadable
    // one is not tried at every start.
    ClearInfoDataSerializer::RemoveSavedLog();
}

void ClearInfoLogger::StartProcessWith(int previousStar, bool isFirstTryLevel, int givenMove,
                                       ClearMissions startMissionInfos) {
    phase = ClearTimeStamp::PLAYING;
    MarrowbyStage::Session = device::NewGuid();
    clearInfoData.OnStart = {previousStar, isFirstTryLevel, givenMove, std::move(startMissionInfos), GameTime()};
    // A second start without a finish between would register the logger twice, and the finish
    // takes away only one registration.
    CommonLogEventSender::Register(*this);
}

void ClearInfoLogger::FinishProcessWith(WinInfo winInfo, int currentStar, int leftMove,
                                        ClearMissions finishMissionInfos, int endScore) {
    phase = ClearTimeStamp::FINISHING;
    // Replaces any provisional finish that a pause left behind.
    clearInfoData.OnFinish = {winInfo, currentStar, leftMove, std::move(finishMissionInfos), endScore, GameTime()};
    clearInfoData.SendLog();
    phase = ClearTimeStamp::DONE;
    // Cleared only after sending, since a run that was never parked takes its stage name live in
    // SendLog.
    MarrowbyStage::Session.clear();
    CommonLogEventSender::Unregister(*this);
    // A level can end while something of the system covers the game; the parked copy must not be reported as well.
    if (clearInfoData.Main.stageName) ClearInfoDataSerializer::RemoveSavedLog();
}

void ClearInfoLogger::PauseProcessWith(int currentStar, int leftMove, ClearMissions currentMissionInfos, int endScore) {
    // Leaving with 4 moves left counts as CANCEL, with 0 left as FAIL.
    const WinInfo outcome = leftMove > 0 ? WinInfo::CANCEL : WinInfo::FAIL;
    clearInfoData.OnFinish = {outcome, currentStar, leftMove, std::move(currentMissionInfos), endScore, GameTime()};
    Park();
}

void ClearInfoLogger::OnPauseChanged(bool isPaused) {
    if (!isPaused) return ClearInfoDataSerializer::RemoveSavedLog();
    // An account given by PauseProcessWith is kept; without one, the run is parked as cancelled
    // with no stars, moves or score.
    if (!clearInfoData.OnFinish)
        clearInfoData.OnFinish = ClearInfoDataOnFinish{.winInfo = WinInfo::CANCEL, .playEnd = GameTime()};
    Park();
}

void ClearInfoLogger::Park() {
    // StageName returns a name that is already set, so parking again keeps the first.
    clearInfoData.Main.stageName = clearInfoData.StageName();
    ClearInfoDataSerializer::SaveLog(clearInfoData);
}

void ClearInfoLogger::AddInventoryItem(std::string itemId) {
    auto& items = clearInfoData.Main.inventoryItems;
    if (!std::ranges::count(items, itemId)) items.push_back(std::move(itemId));
}

// Kept as text with two decimals: 0.256 becomes "0.26".
void ClearInfoLogger::SetNarrowness(float value) { clearInfoData.Main.narrowness = fmt::format("{:.2f}", value); }

void ClearInfoLogger::SendNarrowness(WinInfo winInfo, float value) {
    SetNarrowness(value);
    LogHelper::Log(CommonLog::Constants::ClearInfoNarrownessEventName,
                   {std::to_string(static_cast<int>(winInfo)), std::to_string(clearInfoData.Main.continueCount),
                    clearInfoData.StageName(), clearInfoData.Narrowness()});
}
