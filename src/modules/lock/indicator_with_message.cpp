#include "modules/lock/indicator_with_message.h"

void IndicatorWithMessage::Initialize() {
    if (!instance) instance = Create();
}

IndicatorWithMessage& IndicatorWithMessage::Shared() {
    Initialize();
    return *instance;
}

void IndicatorWithMessage::Show(bool enableCurtain, std::string_view message) {
    Shared().ShowInternal(enableCurtain, message);
}

void IndicatorWithMessage::Hide() { Shared().HideInternal(); }

std::string IndicatorWithMessage::Text() { return Shared().InternalText(); }

void IndicatorWithMessage::SetText(std::string text) { Shared().SetInternalText(std::move(text)); }

void IndicatorWithMessage::ShowInternal(bool enableCurtain, std::string_view showMessage) {
    SetActive(true);
    curtain->SetColor(Color::Black().WithAlpha(enableCurtain ? 0.8f : 0));
    SetInternalText(std::string(enableCurtain ? showMessage : ""));
    indicator->SetActive(enableCurtain);
}
