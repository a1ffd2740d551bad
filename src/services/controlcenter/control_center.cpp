#include "services/controlcenter/control_center.h"

#include "analytics/app_services/push_registration.h"
#include "device/settings.h"
#include "engine/base/strings.h"
#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/util/safe_convert_util.h"
#include "platform/web/kestrova_request.h"
#include "services/deeplink/deep_link.h"
#include "services/web/json_members.h"

namespace ControlCenter {

using namespace JsonMembers;

void from_json(const Json& json, Msg& msg) {
    msg = {Text(json, "idx"),  Text(json, "title"),  Text(json, "desc"),    Text(json, "source"),
           Text(json, "item"), Text(json, "amount"), Text(json, "needAck"), Text(json, "url")};
}

void from_json(const Json& json, Data& data) {
    data = {Text(json, "protocolVer"), Int(json, "userLv")};
    if (const Json* messages = Find(json, "message")) data.message = Elements<Msg>(*messages);
}

namespace {

constexpr char protocolVersion[] = "2.1";
constexpr char kPushMessageId[] = "fbmessage";

bool isDataDownLoading = false;

void ValidateMessage(Data& data) {
    std::erase_if(data.message, [](const Msg& msg) {
        if (!Debugger::Assert(!msg.IsEmpty(), "ControlCenter.ValidateMessage item or desc is null")) return true;
        if (!Debugger::AssertNotEmpty(msg.idx, "ControlCenter.ValidateMessage idx")) return true;
        if (!msg.IsUsed()) return false;
        Debugger::Log("ControlCenter.ValidateMessage already use message - {}", msg.idx);
        return true;
    });
}

void InvokeMessageCallback(const Msg& msg) { OnMessageArrived ? OnMessageArrived(msg) : ShowAlert(msg); }

void Apply(const std::string& reply) {
    const auto data = ParseControlCenterInfo(reply);
    if (!data) return;
    Profile::SetUserLv(data->userLv);
    for (const Msg& msg : data->message) InvokeMessageCallback(msg);
}

void OnEnterFromApplicationPause() { StartRoutine(Owner::App(), GetControlCenterInfo()); }

// Start-up does not wait for the network.
Task<> OnCompleteInitialize(Progress progress) {
    const Stopwatch watch = Stopwatch::Started();
    StartRoutine(Owner::App(), GetControlCenterInfo());
    Debugger::Log("ControlCenter.OnCompleteInitialize: END {0}", SafeConvertUtil::TimeSpanToString(watch.Elapsed()));
    CallIfSet(progress, 1.f);
    co_return;
}

Msg MessageOf(const PushMessageArgs& push) {
    if (push.Data.empty())
        return {.idx = kPushMessageId, .title = push.NotificationTitle, .desc = push.NotificationBody};
    Json data = push.Data;
    data.emplace("idx", kPushMessageId);
    return data.get<Msg>();
}

void OnPushMessageReceived(const PushMessageArgs& push) {
    Debugger::Log("ControlCenter.OnPushMessageReceived");
    const Msg msg = MessageOf(push);
    if (!msg.title.empty() && !msg.desc.empty()) InvokeMessageCallback(msg);
}

void OnDeepLink(const std::string& /*host*/, const DeepLinkReceiver::Query& query) {
    const auto level = query.contains("UserLv") ? Strings::ToInt(query.at("UserLv")) : std::nullopt;
    if (!level || !(Profile::StoredUserLv() & Profile::SUPERUSER)) return;
    Profile::SetUserLv(*level);
    Debugger::Log("ControlCenter.OnDeepLink userLv:{0}", *level);
}

}  // namespace

void BeforeSceneLoad() {
    DeepLinkReceiver::CallIfActivated(OnDeepLink);
    Platform::OnCompleteInitialize.Add("ControlCenter.OnCompleteInitialize", OnCompleteInitialize);
    Platform::OnEnterFromApplicationPause.Subscribe(Owner::App(), OnEnterFromApplicationPause);
    AppServicesInitializer::OnMessageReceived.Subscribe(Owner::App(), OnPushMessageReceived);
}

Task<> GetControlCenterInfo() {
    if (Application::NetworkReachability() == Application::Reachability::None) co_return;
    if (isDataDownLoading) co_return Debugger::Log("ControlCenter.GetControlCenterInfo::isDataDownLoading");
    if (Platform::IsNeedTargetingAdsAgree()) {
        Profile::SetUserLv(Profile::DEFAULT_USER_LV);
        co_return Debugger::Log("ControlCenter.GetControlCenterInfo::set default profile for eu");
    }
    const std::string url = device::Settings::Url("controlCenter.root", "/api/v1/profile?data=");
    if (url.empty()) co_return;

    const Http::Fields parameters = CreateRequestParam();
    isDataDownLoading = true;
    const std::string reply = co_await KestrovaRequest::GetAsync(url, parameters);
    isDataDownLoading = false;
    if (!reply.empty()) Apply(reply);
}

Http::Fields CreateRequestParam() { return {{"protocolVer", protocolVersion}, {"vid", Profile::VID()}}; }

std::optional<Data> ParseControlCenterInfo(const std::string& json) try {
    Debugger::Assert(!json.empty(), "ControlCenter.ParseControlCenterInfo - json is NullOrEmpty");
    Data data = Json::parse(json).get<Data>();
    ValidateMessage(data);
    return data;
} catch (const std::exception& failure) {
    Debugger::Error("ControlCenter.ParseControlCenterInfo - JsonDeserializationException - {}", failure.what());
    Debugger::Assert(false, "ControlCenter.ParseControlCenterInfo json parse fail : " + json);
    return std::nullopt;
}

}  // namespace ControlCenter
