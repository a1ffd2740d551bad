#pragma once

#include "devtools/cheatpad/cheat_pad_object.h"
#include "platform/util/singleton.h"

// The door to the cheat pad, which exists only once a user level has had the cheat bit. Until then calls only warn.
class CheatPadManager final : public Singleton<CheatPadManager> {
public:
    using Pad = CheatPad::CheatPadObject;

    // Start-up hook.
    static void CreateCheatPadManager();
    void DoCreateCheatPadManager();
    bool HasCheatPad() const;
    // At once when the pad exists.
    void RegisterOnCreateCheatPadObject(std::function<void(Pad&)> afterCreateEvent);

    void AddCheatPadView(const CheatPad::ICheatPadViewCreator& creator, Pad::RemoveKey removeKey, bool isOn);
    void RemoveCheatPadView(const Pad::RemoveKey& removeKey);

    void OpenCheatPad();
    void CloseCheatPad();
    void OnGestureAccepted() { OpenCheatPad(); }
    void OnClickClose() { CloseCheatPad(); }
    bool IsActive() const { return CheatPadObject && CheatPadObject->IsActive(); }
    void ActivateGestureDetector(bool activate);

    std::shared_ptr<CheatPad::ICheatPadInitializer> Initializer() const;
    void SetInitializer(std::shared_ptr<CheatPad::ICheatPadInitializer> initializer);

private:
    Handle<Pad> CheatPadObject;
    std::shared_ptr<CheatPad::ICheatPadInitializer> tempInitializer;
    Event<Pad&> onCreateCheatPadObject;
};
