/*
 * Holds the game's action events and routes reported values to them by key. Events are registered
 * first, then BeforeSceneLoad schedules the daily resets and starts them. A configuration helper
 * may deliver settings, which are copied into the events with matching keys. Everything shares one
 * Registry, used without locks.
 */
#include "analytics/actions/action_event_manager.h"

#include <limits>

#include "analytics/actions/coin_price_event.h"
#include "analytics/actions/periodic_timer.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/singleton.h"

namespace ActionEventManager {
namespace {

struct Registry {
    // Held by pointer so that an event keeps its address when the vector grows; GetActionEvent and
    // the daily timers hand out or keep raw pointers.
    std::vector<std::unique_ptr<ActionEventBase>> allActionEvent;
    std::unique_ptr<ActionEventConfigHelper> configHelper;
    std::string coinInventoryId = "coin";
};

Registry& TheRegistry() { return Singleton<Registry>::Instance(); }

ActionEventBase* Find(std::string_view key) {
    for (const auto& event : TheRegistry().allActionEvent)
        if (event->Key() == key) return event.get();
    return nullptr;
}

void OnReadyActionEventConfig(const ActionEventConfigHelper& helper) {
    Debugger::Log("OnReadyActionEventConfig !!");
    for (const ActionEventConfig& config : helper.Configs()) {
        Debugger::Log("{} : cv30BoundaryValue : {}", config.key, config.cv30BoundaryValue);
        // A setting whose key has no registered event is reported on the console and skipped, so
        // events must be registered before their settings arrive.
        if (ActionEventBase* event = GetActionEvent(config.key)) event->Config = config;
    }
}

}  // namespace

void AddValue(std::string_view key, int value) {
    ActionEventBase* event = GetActionEvent(key);
    if (!event) return;
    // Added in 64 bits because the sum can exceed an int. At the largest int, adding 1 is clamped
    // back to the same value, which SetValue ignores. Adding -10 to 5 gives 0, which is ignored as
    // well, so the counter never falls here.
    const int64_t sum = int64_t{event->Value()} + value;
    event->SetValue(static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

void SetValue(std::string_view key, int value) {
    if (ActionEventBase* event = GetActionEvent(key)) event->SetValue(value);
}

void AddPrice(std::string_view key, float price) {
    // The cast gives null both for a missing event and for one of another class. Only the missing
    // key is reported on the console.
    if (auto* event = dynamic_cast<CoinPriceEvent*>(GetActionEvent(key))) event->AddPrice(price);
}

ActionEventBase* GetActionEvent(std::string_view key) {
    ActionEventBase* event = Find(key);
    if (!event) Console::Error(fmt::format("not contains ActionEvent Key : {}", key));
    return event;
}

const std::string& CoinInventoryId() { return TheRegistry().coinInventoryId; }
void SetCoinInventoryId(std::string inventoryId) { TheRegistry().coinInventoryId = std::move(inventoryId); }

void SetActionEvent(std::unique_ptr<ActionEventBase> actionEvent) {
    Debugger::Log("call SetActionEvent !! :: add ActionEvent to allActionEvent (dict) : {}", Time::Real());
    // Uses Find because GetActionEvent would report the expected absence of a new key as an error.
    if (Find(actionEvent->Key())) throw std::invalid_argument("A second action event is named " + actionEvent->Key());
    TheRegistry().allActionEvent.push_back(std::move(actionEvent));
}

void SetActionEventConfigHelper(std::unique_ptr<ActionEventConfigHelper> helper) {
    Debugger::Log("call SetActionEventConfigHelper !! :: will ActionEventConfigHelper.Init()");
    helper->Init();
    helper->OnFetchComplete.Subscribe(Owner::App(), OnReadyActionEventConfig);
    // Moving the pointer leaves the helper at its address, so the subscription stays attached to
    // it. A helper set earlier is destroyed here.
    TheRegistry().configHelper = std::move(helper);
}

void BeforeSceneLoad() {
    Debugger::Log("ActionEventManager::BeforeSceneLoad");
    // A reference to the live list: an event's Start must not register another event, as growing
    // the vector would break the loop.
    const auto& events = TheRegistry().allActionEvent;
    for (const auto& event : events)
        if (event->settings.type == ActionEventType::DAILY)
            PeriodicTimer::Add(std::chrono::days(1), [daily = event.get()] { daily->Reset(); });
    // Runs after registration, so an event's Start can look up another one wherever it stands in
    // the list, as ActionEventCV30Base does.
    for (const auto& event : events) event->Start();
    PeriodicTimer::Start();
}

}  // namespace ActionEventManager
