/*
 * Decides when each component gets its callbacks. Sync compares what a component should be with
 * what it is, and creates, starts or stops it accordingly; during a Building, starts are put off
 * until the outermost one ends. Running components stand in one list per pass as raw pointers. A
 * pass walks its list and then prunes those no longer due, so no list shrinks while it is walked.
 */
#include "engine/scene/lifecycle.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr unsigned kPassCount = 4;

// A component joins a list when it starts running, and leaves only between passes.
std::array<std::vector<Component*>, kPassCount> passLists;
std::vector<Handle<Component>> heldBack;
int buildingDepth = 0;

// The pass must be a single bit: 0b100 has two trailing zeros and gives list 2.
std::vector<Component*>& ListOf(unsigned pass) { return passLists[std::countr_zero(pass)]; }

}  // namespace

void Lifecycle::Welcome(Component& component) { buildingDepth > 0 ? HoldBack(component) : Sync(component); }

void Lifecycle::Sync(Component& component) {
    if (component.isHeldBack || component.isRetired) return;
    // Only a start waits for the end of the building. A running component that is switched off
    // meanwhile hears of it at once.
    if (buildingDepth > 0 && component.IsActive() && !component.isRunning) return HoldBack(component);
    if (component.IsActive() && !component.isCreated) Create(component);
    // Activity is read again here, because OnCreated may have changed it.
    SetRunning(component, component.isEnabled && component.IsActive());
}

void Lifecycle::HoldBack(Component& component) {
    component.isHeldBack = true;
    heldBack.emplace_back(component);
}

void Lifecycle::Create(Component& component) {
    component.isCreated = true;
    // Whatever OnCreated switches on or off, OnActivated comes only after it.
    component.isHeldBack = true;
    RunGuarded([&] { component.OnCreated(); });
    component.isHeldBack = false;
}

void Lifecycle::SetRunning(Component& component, bool isRunning) {
    if (component.isRunning == isRunning) return;
    // Set before the callbacks, so a nested Sync that finds the same state returns at once instead
    // of calling twice.
    component.isRunning = isRunning;
    if (!isRunning) return RunGuarded([&] { component.OnDeactivated(); });

    // A component stopped and restarted between prunings is still listed, and must not be added
    // twice. Wanted 0b0110 with listed 0b0010 leaves 0b0100, so only list 2 takes it.
    const unsigned missing = component.wantedPasses & ~component.listedPasses;
    for (unsigned i = 0; i < kPassCount; ++i)
        if (missing & 1u << i) passLists[i].push_back(&component);
    component.listedPasses |= missing;
    RunGuarded([&] { component.OnActivated(); });
}

void Lifecycle::Retire(Component& component) {
    if (std::exchange(component.isRetired, true)) return;
    SetRunning(component, false);
    // A component that never had OnCreated gets no OnDestroyed either.
    if (component.isCreated) RunGuarded([&] { component.OnDestroyed(); });
}

void Lifecycle::ForgetRetired() {
    // Retired components no longer run, so pruning drops them from every list before their
    // pointers dangle.
    for (unsigned i = 0; i < kPassCount; ++i) Prune(1u << i);
}

void Lifecycle::BeginBuilding() { ++buildingDepth; }

void Lifecycle::EndBuilding() {
    if (--buildingDepth > 0) return;
    // Taken out first, so a Building opened by one of the callbacks below collects into a list of
    // its own.
    const auto waiting = std::exchange(heldBack, {});
    // All are let go first, so that one which activates another finds it created at once.
    for (const auto& component : waiting)
        if (component) component->isHeldBack = false;
    for (const auto& component : waiting)
        if (component) Sync(*component);
}

bool Lifecycle::IsDue(const Component& component, unsigned pass) {
    return component.isRunning && (component.wantedPasses & pass);
}

void Lifecycle::RunFirstFrames() {
    // What these calls activate joins the list, and has its turn too.
    const auto& list = ListOf(Component::kFirstPass);
    for (size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        if (!IsDue(component, Component::kFirstPass)) continue;
        // Cleared before the call, so the first frame comes once, and the pruning below drops the
        // entry.
        component.wantedPasses &= ~Component::kFirstPass;
        RunGuarded([&] { component.OnFirstFrame(); });
    }
    Prune(Component::kFirstPass);
}

void Lifecycle::RunPass(Component::Pass pass, void (Component::*call)()) {
    RunFirstFrames();
    const auto& list = ListOf(pass);
    // The count is fixed, so what joins during the pass waits for the next one. Indices stay good
    // when the list grows and moves its storage.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (IsDue(component, pass) && !IsDue(component, Component::kFirstPass))
            RunGuarded([&] { (component.*call)(); });
    }
    Prune(pass);
}

void Lifecycle::Prune(unsigned pass) {
    std::erase_if(ListOf(pass), [pass](Component* component) {
        if (IsDue(*component, pass)) return false;
        // The bit goes together with the entry; left set, it would keep SetRunning from listing
        // the component again.
        component->listedPasses &= ~pass;
        return true;
    });
}

void Lifecycle::RunUpdates() { RunPass(Component::kFramePass, &Component::OnFrame); }
void Lifecycle::RunLateUpdates() { RunPass(Component::kLatePass, &Component::OnLateFrame); }
void Lifecycle::RunGui() { RunPass(Component::kGuiPass, &Component::OnGui); }

void Lifecycle::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component : SceneObject::FindAll<Component>())
        if (component->isCreated && !component->isRetired && component->IsActive())
            RunGuarded([&] { call(*component); });
}

void Lifecycle::SendFocus(bool hasFocus) {
    Broadcast([=](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Lifecycle::SendPause(bool isPaused) {
    Broadcast([=](Component& component) { component.OnPauseChanged(isPaused); });
}

void Lifecycle::SendQuit() { Broadcast(&Component::OnQuit); }

}  // namespace engine

Building::Building() { engine::Lifecycle::BeginBuilding(); }
Building::~Building() { engine::Lifecycle::EndBuilding(); }
