#include "analytics/core/analytics_manager.h"

#include "analytics/actions/action_event_manager.h"
#include "analytics/analytics_helper.h"
#include "analytics/core/backup_handler.h"
#include "analytics/sdk_event_names.h"
#include "device/kestrova_ext.h"
#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/util/safe_convert_util.h"
#include "platform/util/singleton.h"

namespace {

namespace Names = AnalyticsBase::Constants;
using AnalyticsHelper::LogEvent, AnalyticsHelper::SetUserProperty;

float GameTime() { return static_cast<float>(Time::Now()); }

void SetVersionProperties() {
    SetUserProperty(Names::IV, Profile::InstallVersion() + Profile::InstallPrefix());
    SetUserProperty(Names::V, Profile::CurrentVersion() + Profile::Prefix());
}

void InitUserProperty() {
    SetUserProperty(Names::VID, Profile::VID());
    SetVersionProperties();
}

void OnChangeConsentAgreeEvent(Platform::CONSENT type, bool isAgreed) {
    const bool isTerms = type == Platform::CONSENT::TOS_Agreed;
    SetUserProperty(isTerms ? Names::AGREED_TOS : Names::AGREED_AD_TARGETING, BoolText(isAgreed));
    LogEvent(isTerms ? "TOS_Agreed" : "Targeting_Ads_Agreed", {isAgreed ? 1 : 0});
}

Task<> OnCompleteInitializeEvent(Progress progress) {
    const Stopwatch watch = Stopwatch::Started();
    if (ApplicationUtil::IsRuntimeAndroid() && !device::KestrovaExt::Get().init())
        LogEvent("TS_AsycTaskNotExist", EventValues(2, ""));
    Debugger::Log("AnalyticsManager.OnCompleteInitializeEvent: END {}",
                  SafeConvertUtil::TimeSpanToString(watch.Elapsed()));
    CallIfSet(progress, 1.0f);
    co_return;
}

void LogFunnelStep(std::string_view step, int level) {
    if (level >= 1 && level <= Names::MAX_FUNNEL_LEVEL) LogEvent(fmt::format("{}{}", step, level), {1});
}

void LogStageName(std::string_view eventName, const std::string& stage) {
    LogEvent(eventName, ANALYTICS_TYPE::APP_ANALYTICS, EventParameters().Add("level_name", stage));
}

void OnEndSession() {
    Debugger::Log("AnalyticsManager.OnEndSession");
    // Reading the total already adds this session to it.
    Profile::SetAccumSessionTime(Profile::AccumSessionTime());
    Profile::SetAccumSessionCount(Profile::AccumSessionCount() + 1);
    Profile::SetDailySessionCount(Profile::DailySessionCount() + 1);
    LogEvent(Names::SESSION_EVENT, {Profile::ElapseTime(), Profile::DailySessionTime(), Profile::UsedMemory(),
                                    Profile::FPS(), Application::TargetFrameRate()});
    ActionEventManager::SetValue(AEO_Events::SESSION, Profile::DailySessionCount());
}

}  // namespace

AnalyticsManager& AnalyticsManager::Instance() { return Singleton<AnalyticsManager>::Instance(); }

void AnalyticsManager::BindEvents() {
    ApplicationEventHelper::AddListener(Instance());
    BackupHandler::BindEvents();
    Platform::InitBAAS.Subscribe(Owner::App(), InitUserProperty);
    Platform::OnChangeConsentAgree.Add("AnalyticsManager.OnChangeConsentAgreeEvent", OnChangeConsentAgreeEvent);
    Platform::OnCompleteInitialize.Add("AnalyticsManager.OnCompleteInitializeEvent", OnCompleteInitializeEvent);
    Profile::OnSetPrefix.Subscribe(Owner::App(), SetVersionProperties);
}

bool AnalyticsManager::LogItem(std::string_view currencyEvent, std::string_view itemEvent,
                               const ItemMovement& movement) {
    const auto& [item, count, total, where, unitPrice] = movement;
    LogEvent(currencyEvent, ANALYTICS_TYPE::APP_ANALYTICS,
             EventParameters().Add("virtual_currency_name", item).Add("value", count));
    return LogEvent(itemEvent, {item, count, total, Profile::LastStageName(), where, unitPrice});
}

bool AnalyticsManager::LogAccountDelete(const std::string& outcome, std::string_view detail) {
    auto pieces = AnalyticsUtils::SplitStrByPartLen(detail, 64);
    pieces.resize(3);
    return LogEvent(Names::ACCOUNT_DELETION, ANALYTICS_TYPE::APP_ANALYTICS,
                    {{"v1", outcome}, {"v2", pieces[0]}, {"v3", pieces[1]}, {"v4", pieces[2]}});
}

bool AnalyticsManager::StartStageEvent(const std::string& stage, int level) {
    Debugger::Log("AnalyticsManager.StartStageEvent: {} T: {}", stage, GameTime());
    const bool isOpened = OpenStage(stage, level);

    // Even a refused start is the stage that the player is on.
    lastPlayedLevel = level;
    Profile::SetLastStageName(stage);
    startTime = GameTime();
    Debugger::Log("AnalyticsManager.StartStageEvent::finally:: Profile.LastStageName : {}, Time.time : {}", stage,
                  startTime);
    return isOpened;
}

bool AnalyticsManager::OpenStage(const std::string& stage, int level) {
    if (std::exchange(loggingStageEvent, true)) {
        Debugger::Error(
            "AnalyticsManager.StartStageEvent: exception stageEvent can only one at a time! : Profile.LastStageName : "
            "{},  stage : {}",
            Profile::LastStageName(), stage);
        return false;
    }
    LogFunnelStep(Names::ENTER_LEVEL, level);
    LogStageName(Names::AppServicesRecommendEvents::LEVEL_START, stage);
    return true;
}

bool AnalyticsManager::EndStageEvent(bool isCleared, int level) {
    Debugger::Log("AnalyticsManager.EndStageEvent:: Profile.LastStageName : {} Time.time:{}, elapseTime:{}",
                  Profile::LastStageName(), GameTime(), GameTime() - startTime);
    if (!std::exchange(loggingStageEvent, false)) {
        Debugger::Error(
            "AnalyticsManager.EndStageEvent: exception AnalyticsManager.EndStageEvent::First, call startStageEvent");
        return false;
    }
    Debugger::Assert(level == lastPlayedLevel,
                     fmt::format("level:{} Should be lastPlayedLevel:{}!!!", level, lastPlayedLevel));
    if (isCleared) LogFunnelStep(Names::CLEARED_LEVEL, level);
    LogStageName(Names::AppServicesRecommendEvents::LEVEL_END, Profile::LastStageName());
    return true;
}

void AnalyticsManager::OnPauseChanged(bool paused) {
    isApplicationPaused = paused;
    if (paused)
        OnEndSession();
    else
        EventRouter::Instance().Flush();
}

void AnalyticsManager::OnQuit() {
    if (!isApplicationPaused) OnEndSession();
}
