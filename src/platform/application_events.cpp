/*
 * Passes the engine's focus, pause, quit and GUI calls on to listeners that are not components.
 * Initialize puts a component on a host object, and each engine call it receives becomes a walk
 * over a snapshot of the matching registry. Focus, pause and quit go through FanOut, which sorts
 * the snapshot and logs the steps, while GUI calls are walked as they are. The destructors of the
 * listener interfaces take a listener out of its registry and out of walks still running.
 */
#include "platform/application_events.h"

#include "engine/scene/scene_object.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/singleton.h"
#include "platform/util/type_name.h"

namespace {

// Each listener once, in the order of adding.
template <class Listener>
class Registry : public Singleton<Registry<Listener>> {
public:
    void Add(Listener& listener) {
        if (!Has(&listener)) listeners.push_back(&listener);
    }
    void Remove(Listener& listener) { std::erase(listeners, &listener); }

    // A listener that is destroyed while a walk is under way must not be called by it.
    void Forget(Listener& listener) {
        // Only the address is compared here, which matters because the caller is a base destructor
        // and the derived part of the listener is already gone.
        Remove(listener);
        for (auto* walk : walks) std::ranges::replace(*walk, &listener, nullptr);
    }

    // A copy, so a visitor may add or remove listeners during a walk. One added then is first
    // called in the next walk, and one removed but not destroyed is still called in this one.
    std::vector<Listener*> Snapshot() const { return listeners; }

    // One that throws does not keep the rest from saving their state.
    void Walk(std::vector<Listener*> snapshot, const std::function<void(Listener&)>& visit) {
        // Walks may nest when a visitor sets off another notification, so this list works as a
        // stack. Forget blanks entries instead of erasing them, which keeps the loop's iterators
        // valid.
        walks.push_back(&snapshot);
        for (Listener* listener : snapshot)
            if (listener) RunGuarded([&] { visit(*listener); });
        // Must be reached on each path, or the list would keep a pointer to a snapshot that ended
        // with this call. That is why the visits run guarded.
        walks.pop_back();
    }

private:
    bool Has(Listener* listener) const { return std::ranges::find(listeners, listener) != listeners.end(); }

    std::vector<Listener*> listeners;
    std::vector<std::vector<Listener*>*> walks;
};

auto& Listeners() { return Registry<IApplicationEventListener>::Instance(); }
auto& GuiListeners() { return Registry<IGuiListener>::Instance(); }

void FanOut(std::string_view notification, const std::function<void(IApplicationEventListener&)>& tell) {
    Debugger::Verbose("ApplicationEventComponent.{} start", notification);
    auto ordered = Listeners().Snapshot();
    // Sorted anew for each notification, so a changed CallbackOrder counts from the next one.
    // Listeners added with orders 5, 0, 5 are called second, first, third.
    std::ranges::stable_sort(ordered, {}, &IApplicationEventListener::CallbackOrder);
    Listeners().Walk(std::move(ordered), [&](IApplicationEventListener& listener) {
        Debugger::Verbose("ApplicationEventComponent.{} {}", notification, TypeName(typeid(listener)));
        tell(listener);
    });
    Debugger::Verbose("ApplicationEventComponent.{} end", notification);
}

class ApplicationEventComponent final : public Component {
    void OnCreated() override { Debugger::Verbose("ApplicationEventComponent.OnCreated {}", InstanceId()); }

    void OnFocusChanged(bool hasFocus) override {
        FanOut("OnFocusChanged", [=](auto& listener) { listener.OnFocusChanged(hasFocus); });
    }

    void OnPauseChanged(bool isPaused) override {
        FanOut("OnPauseChanged", [=](auto& listener) { listener.OnPauseChanged(isPaused); });
    }

    void OnQuit() override { FanOut("OnQuit", &IApplicationEventListener::OnQuit); }
    // Does not use FanOut: GUI listeners have no order to sort by, and no log lines are written.
    void OnGui() override { GuiListeners().Walk(GuiListeners().Snapshot(), &IGuiListener::DrawGui); }
};

}  // namespace

IApplicationEventListener::~IApplicationEventListener() { Listeners().Forget(*this); }

IGuiListener::~IGuiListener() { GuiListeners().Forget(*this); }

namespace ApplicationEventHelper {

void Initialize() {
    Debugger::Verbose("ApplicationEventHelper.Initialize");
    // To be run once, since a second component would pass each engine call on again.
    SceneObject& host = SceneObject::Create("VantorPlatformBaseApplicationEventHelper");
    host.Add<ApplicationEventComponent>();
    host.KeepAcrossScenes();
}

void AddListener(IApplicationEventListener& listener) { Listeners().Add(listener); }
void RemoveListener(IApplicationEventListener& listener) { Listeners().Remove(listener); }
void AddGuiListener(IGuiListener& listener) { GuiListeners().Add(listener); }
void RemoveGuiListener(IGuiListener& listener) { GuiListeners().Remove(listener); }

}  // namespace ApplicationEventHelper
