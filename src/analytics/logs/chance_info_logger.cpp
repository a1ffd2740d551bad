#include "analytics/logs/chance_info_logger.h"

#include "analytics/logs/chance_info_makers.h"
#include "analytics/logs/log_helper.h"
#include "analytics/logs/marrowby_stage.h"
#include "platform/diagnostics/debugger.h"

ChanceInfoLogger::ChanceInfoLogger(std::string where, How how, bool isRepeat) : isRepeat(isRepeat) {
    CommonLogEventSender::Register(*this);
    makers[Classification::CHANCE] = std::make_unique<ChanceMaker>();
    makers[Classification::REWARD] = std::make_unique<RewardMaker>();
    makers[Classification::INTERSTITIAL] = std::make_unique<InterstitialMaker>();
    makers[Classification::USECOIN] = std::make_unique<UseCoinMaker>();
    const OpenIn open(Classification::CHANCE, how, std::move(where));
    MakerOf(Classification::CHANCE)->StartProcess(&open);
}

ChanceInfoLogger::~ChanceInfoLogger() = default;

void ChanceInfoLogger::ChanceClassfication(Classification classification, std::string detailLocation) {
    if (IsDoneTime()) return;
    currentState = classification;
    currentTimeOn = ChanceTimeStamp::START;
    const EndOut exposureOver(Classification::CHANCE, "");
    MakerOf(Classification::CHANCE)->EndProcess(&exposureOver);
    auto* chosen = MakerOf(classification);
    if (!chosen) return Debugger::Warning("chanceinfo maker is null, DoStartProcessWith will not progress");
    const StartIn start(classification, std::move(detailLocation));
    chosen->StartProcess(&start);
}

void ChanceInfoLogger::EndProcessWith(const std::string& userCondition) {
    if (IsDoneTime()) return;
    auto* chosen = MakerOf(currentState);
    if (!chosen) return Debugger::Warning("chanceinfo maker is null, DoEndProcessWith will not progress");
    const EndOut end(currentState, userCondition);
    chosen->EndProcess(&end);
    if (!IsChanceState() || !isRepeat) Send(BuildUp());
    currentTimeOn = ChanceTimeStamp::DONE;
    CommonLogEventSender::Unregister(*this);
}

void ChanceInfoLogger::OnPauseChanged(bool isPaused) {
    if (auto* maker = MakerOf(currentState)) maker->OnPauseChanged(isPaused);
}

ChanceInfoMaker* ChanceInfoLogger::MakerOf(Classification classification) const {
    const auto found = makers.find(classification);
    return found == makers.end() ? nullptr : found->second.get();
}

// An interstitial was never offered, so it has no exposure to tell of; a choice adds to what the exposure told.
ChanceInfo ChanceInfoLogger::BuildUp() const {
    ChanceInfo info;
    if (currentState != Classification::INTERSTITIAL) MakerOf(Classification::CHANCE)->BuildUp(info);
    if (!IsChanceState()) MakerOf(currentState)->BuildUp(info);
    return info;
}

void ChanceInfoLogger::Send(const ChanceInfo& info) const {
    LogHelper::Log(CommonLog::Constants::ChanceInfoEventName,
                   {info.classification, info.status, info.how, info.where, info.detailLocation, info.chanceTime,
                    info.userCondition, info.holdingTime, MarrowbyStage::StageName(), CustomContent.value_or("NULL")});
}
