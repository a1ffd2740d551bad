/*
 * Creates the one cheat pad when the profile allows it, and passes other code's calls on to it.
 * The forwarding calls first ask HasCheatPad, so before creation they log a warning and do nothing
 * more. An initializer that is set early waits in tempInitializer until the pad takes it over, and
 * whoever needs the pad itself registers a callback for its creation.
 */
#include "devtools/cheatpad/cheat_pad_manager.h"

#include "devtools/cheatpad/gesture_detectors.h"
#include "engine/scene/templates.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"

void CheatPadManager::CreateCheatPadManager() {
    const auto createIfAllowed = [] {
        if (Profile::IsEnableCheat()) Instance().DoCreateCheatPadManager();
    };
    // The permission is tested inside the callback, so each raise of the event tests it anew.
    Profile::OnCompleteSetUserLv.Subscribe(Owner::App(), createIfAllowed);
}

void CheatPadManager::DoCreateCheatPadManager() {
    // The event can be raised again, and a second pad would take the place of the first in the
    // handle.
    if (CheatPadObject) return;
    Debugger::Debug("<color=cyan>CreateCheatPadManager</color>");
    if (const Template* recipe = Templates::Find(Pad::kTemplate)) CheatPadObject = recipe->Instantiate().Get<Pad>();
    if (!CheatPadObject) return;
    // Must come before the event: a subscriber may open the pad, and the first opening builds the
    // tabs from the initializer.
    CheatPadObject->Initializer = tempInitializer;
    onCreateCheatPadObject.Raise(*CheatPadObject);
}

bool CheatPadManager::HasCheatPad() const {
    if (!CheatPadObject) Debugger::Warning("CheatPadObject is null");
    return bool(CheatPadObject);
}

void CheatPadManager::RegisterOnCreateCheatPadObject(std::function<void(Pad&)> afterCreateEvent) {
    if (CheatPadObject) return CallIfSet(afterCreateEvent, *CheatPadObject);
    onCreateCheatPadObject.Subscribe(Owner::App(), std::move(afterCreateEvent));
}

void CheatPadManager::AddCheatPadView(const CheatPad::ICheatPadViewCreator& creator, Pad::RemoveKey removeKey,
                                      bool isOn) {
    if (HasCheatPad()) CheatPadObject->AddCheatPadView(creator, std::move(removeKey), isOn);
}

void CheatPadManager::RemoveCheatPadView(const Pad::RemoveKey& removeKey) {
    if (HasCheatPad()) CheatPadObject->RemoveCheatPadView(removeKey);
}

void CheatPadManager::OpenCheatPad() {
    if (HasCheatPad()) CheatPadObject->OnGestureAccepted();
}

void CheatPadManager::CloseCheatPad() {
    if (HasCheatPad()) CheatPadObject->OnClickClose();
}

void CheatPadManager::ActivateGestureDetector(bool activate) {
    if (!HasCheatPad()) return;
    // OpenCheatPad still works with the detectors off, as it calls the pad directly.
    for (auto* detector : CheatPadObject->Object().GetAllInChildren<CheatPad::BaseGestureDetector>(Search::All))
        detector->SetEnabled(activate);
}

std::shared_ptr<CheatPad::ICheatPadInitializer> CheatPadManager::Initializer() const {
    return CheatPadObject ? CheatPadObject->Initializer : tempInitializer;
}

void CheatPadManager::SetInitializer(std::shared_ptr<CheatPad::ICheatPadInitializer> initializer) {
    tempInitializer = std::move(initializer);
    // Matters only until the pad's first opening, because the tabs are built from the initializer
    // just once.
    if (CheatPadObject) CheatPadObject->Initializer = tempInitializer;
}
