#pragma once

#include "engine/draw/label.h"
#include "engine/draw/veil.h"

// A layer over every screen and popup that takes all touches, and with its curtain shows a spinner and a message.
class IndicatorWithMessage final : public Component {
public:
    static constexpr float kDepth = 900;

    // A hidden indicator that outlasts engine scenes.
    static IndicatorWithMessage& Create();

    // The shared one.
    static void Initialize();
    static void Show(bool enableCurtain, std::string_view message);
    static void Hide();
    static std::string Text();
    static void SetText(std::string text);

    void ShowInternal(bool enableCurtain, std::string_view showMessage);
    void HideInternal() { SetActive(false); }
    const std::string& InternalText() const { return message->Text(); }
    void SetInternalText(std::string text) { message->SetText(std::move(text)); }

    Handle<Veil> curtain;
    Handle<Label> message;
    Handle<SceneObject> indicator;

private:
    static IndicatorWithMessage& Shared();

    static inline Handle<IndicatorWithMessage> instance;
};
