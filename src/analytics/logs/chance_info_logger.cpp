#include "analytics/logs/chance_info_logger.h"

#include "analytics/logs/log_helper.h"
#include "analytics/logs/marrowby_stage.h"
#include "platform/diagnostics/debugger.h"

std::string ExtString::ToLowerString(Classification value) {
    switch (value) {
        case Classification::REWARD: return "reward";
        case Classification::INTERSTITIAL: return "interstitial";
        case Classification::CHANCE: return "chance";
        case Classification::USECOIN: return "usecoin";
    }
    return {};
}

std::string ExtString::ToLowerString(How value) {
    switch (value) {
        case How::NONE: return "none";
        case How::START_EXPOSURE: return "start_exposure";
        case How::EVENT_EXPOSURE: return "event_exposure";
        case How::LACK_OF_COIN: return "lack_of_coin";
        case How::ICON_TOUCH: return "icon_touch";
    }
    return {};
}

namespace {

bool IsKnown(Classification classification) { return !ExtString::ToLowerString(classification).empty(); }

}  // namespace

ChanceInfoLogger::ChanceInfoLogger(std::string where, How how, bool isRepeat)
    : where(std::move(where)), how(how), isRepeat(isRepeat) {
    CommonLogEventSender::Register(*this);
    exposure.WorkOn();
}

void ChanceInfoLogger::ChanceClassfication(Classification classification, std::string location) {
    if (IsDoneTime()) return;
    if (classification != currentState) holding.ResetAll();
    currentState = classification;
    currentTimeOn = ChanceTimeStamp::START;
    exposure.Stop();
    if (!IsKnown(classification))
        return Debugger::Warning("chanceinfo maker is null, DoStartProcessWith will not progress");
    detailLocation = std::move(location);
    holding.WorkOn();
}

void ChanceInfoLogger::EndProcessWith(const std::string& userCondition) {
    if (IsDoneTime()) return;
    if (!IsKnown(currentState))
        return Debugger::Warning("chanceinfo maker is null, DoEndProcessWith will not progress");
    if (!IsChanceState() || !isRepeat) Send(BuildUp(userCondition));
    currentTimeOn = ChanceTimeStamp::DONE;
    CommonLogEventSender::Unregister(*this);
}

void ChanceInfoLogger::OnPauseChanged(bool isPaused) {
    if (!IsChanceState()) return;
    if (isPaused)
        exposure.Stop();
    else
        exposure.WorkOn();
}

ChanceInfo ChanceInfoLogger::BuildUp(const std::string& userCondition) const {
    ChanceInfo info{.classification = ExtString::ToLowerString(currentState),
                    .status = !IsChanceState() && userCondition == "success" ? "success" : "fail"};
    if (!IsChanceState()) info.holdingTime = holding.CalcTime();
    // Nobody was offered an interstitial, so it has no exposure to tell of.
    if (currentState == Classification::INTERSTITIAL) {
        info.userCondition = userCondition;
        return info;
    }
    info.how = ExtString::ToLowerString(how);
    info.where = where;
    info.chanceTime = exposure.CalcTime();
    if (!IsChanceState()) info.detailLocation = detailLocation;
    return info;
}

void ChanceInfoLogger::Send(const ChanceInfo& info) const {
    LogHelper::Log(CommonLog::Constants::ChanceInfoEventName,
                   {info.classification, info.status, info.how, info.where, info.detailLocation, info.chanceTime,
                    info.userCondition, info.holdingTime, MarrowbyStage::StageName(), CustomContent.value_or("NULL")});
}
