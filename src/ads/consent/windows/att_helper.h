// The way to the system's question about tracking, on iOS.
#pragma once

#include "engine/scene/scene_object.h"

// The game's own explanation ahead of the system's dialog. It starts hidden.
class ATTPrePrompt final : public Component {
public:
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void OnClickConitinue();

    static inline Event<> OnDidClickContinue;
};

class ATTHelper final : public Component {
public:
    // A new player gets the system's dialog at once; after an update the pre-prompt comes first.
    void Begin();
    void ShowPrePrompt();
    void ShowPrePromptWithOrientation(size_t index);
    void ShowATTAlert();

    // For portrait, and for landscape.
    std::vector<Handle<ATTPrePrompt>> prepromts;

protected:
    void OnActivated() override;
    void OnDeactivated() override { subscriptions.Clear(); }

private:
    void OnClickConitinue() { ShowATTAlert(); }
};
