/*
 * Implements the controls of the cheat pad and the view that lists the commands. Load() and Save()
 * decide whether a control is stored at all, and each kind of control reads and writes its own
 * type of preference. The view builds its buttons from the registry whenever it is activated and
 * gives them up when it is deactivated.
 */
#include "devtools/cheatpad/cheat_pad_elements.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/io/prefs.h"
#include "modules/pool/pooled.h"

namespace VantorModule::CheatPad {
namespace {

constexpr float kRestingOpacity = 0.45f;
// The commands stand in two columns.
const Vec2 kButtonPitch{4.9f, 1.25f};

}  // namespace

bool CheatPadElement::Interactable() const { return Object().Get<TouchItem>()->IsEnabled(); }

void CheatPadElement::SetInteractable(bool isOn) {
    Object().Get<TouchItem>()->SetEnabled(isOn);
    SetOpacity(isOn ? 1 : kRestingOpacity);
}

void CheatPadElement::Load() {
    // Without a stored value the control keeps the one it has.
    if (!key.empty() && Prefs::HasKey(key)) ReadStored();
}

void CheatPadElement::Save() const {
    if (!key.empty()) WriteStored();
}

void CheatPadButton::Initialize(const CheatInfo& info) {
    SetLocalScale(1);
    button->caption->SetText(info.attribute.ButtonName);
    // The handler holds its own copy of the command, and with it the provider, so it does not
    // depend on the registry's list staying unchanged.
    subscriptions += button->item->clicked.Subscribe([info] { info.method(); });
}

void CheatPadInputField::ReadStored() { SetText(Prefs::GetString(Key())); }
void CheatPadInputField::WriteStored() const { Prefs::SetString(Key(), Text()); }

void CheatPadToggle::ReadStored() { SetOn(Prefs::GetInt(Key()) != 0); }
void CheatPadToggle::WriteStored() const { Prefs::SetInt(Key(), IsOn() ? 1 : 0); }

void CheatPadSliderField::ReadStored() { SetValue(Prefs::GetFloat(Key())); }
void CheatPadSliderField::WriteStored() const { Prefs::SetFloat(Key(), Value()); }

void CheatPadSliderField::OnCreated() {
    // Loaded before the handler is subscribed, so the text is drawn explicitly at the end.
    Load();
    slider->wholeNumbers = isInteger;
    subscriptions += slider->changed.Subscribe([this](float value) { OnChangeSlider(value); });
    RedrawText(Value());
}

void CheatPadSliderField::OnChangeSlider(float value) {
    // Rounds to tenths: 2.34 becomes 23.4, then 23, then 2.3. Set silently, so that the correction
    // does not call this handler again.
    slider->SetValueSilently(std::nearbyint(value * 10) / 10);
    RedrawText(Value());
}

void CheatPadSliderField::RedrawText(float value) {
    if (!sliderText) return;
    sliderText->SetText(isInteger ? fmt::format("x{0}", static_cast<int>(value)) : fmt::format("x{0:.1f}", value));
}

void CheatView::OnActivated() {
    for (const CheatInfo& info : CheatManager::Instance().GetCheatInfos()) {
        auto* button = KSPool::GetItem<CheatPadButton>(CheatPadButton::kTemplate, cheatParent->content);
        // Positions count the buttons obtained, so a missing one leaves no gap.
        if (!button) continue;
        button->Initialize(info);
        // The number of buttons so far is the index of this one. Index 0 stands at (-2.45,
        // -0.625), and index 3 at (2.45, -1.875), right in the second row.
        button->SetLocalPosition(kButtonPitch * Vec2(buttons.size() % 2 - 0.5f, -(buttons.size() / 2 + 0.5f)));
        buttons.emplace_back(button);
    }
    // Rounds up to whole rows: five buttons need three rows, 3.75 in length.
    cheatParent->SetContentLength(kButtonPitch.y * ((buttons.size() + 1) / 2));
    emptyNote->SetActive(buttons.empty());
}

void CheatView::OnDeactivated() { AbandonAll(buttons); }

}  // namespace VantorModule::CheatPad
