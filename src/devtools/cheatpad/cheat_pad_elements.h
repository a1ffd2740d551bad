#pragma once

#include "devtools/cheatpad/cheat_manager.h"
#include "modules/pool/recycler.h"
#include "style/controls.h"

// The controls of the pad's views. Each sits on the object of its widget, and can keep its value in the preferences.
namespace VantorModule::CheatPad {

class CheatPadElement : public Component {
public:
    const std::string& Key() const { return key; }

    virtual bool Interactable() const;
    virtual void SetInteractable(bool isOn);
    // Without a key these do nothing. Saving does not flush the store.
    void Load();
    void Save() const;

protected:
    explicit CheatPadElement(std::string key = {}) : key(std::move(key)) {}

    void OnCreated() override { Load(); }
    virtual void ReadStored() {}
    virtual void WriteStored() const {}

private:
    std::string key;
};

class CheatPadLabel final : public CheatPadElement {
public:
    bool Interactable() const override { return false; }
    void SetInteractable(bool) override {}
};

class CheatPadButton final : public CheatPadElement {
public:
    static constexpr char kTemplate[] = "CheatPadButton";

    explicit CheatPadButton(style::Button& button) : button(button) {}

    // The button runs the command until it is deactivated.
    void Initialize(const CheatInfo& info);
    bool Interactable() const override { return button->IsInteractable(); }
    void SetInteractable(bool isOn) override { button->SetInteractable(isOn); }

private:
    void OnDeactivated() override { subscriptions.Clear(); }

    Handle<style::Button> button;
};

class CheatPadInputField final : public CheatPadElement {
public:
    CheatPadInputField(TextField& inputField, std::string key)
        : CheatPadElement(std::move(key)), inputField(inputField) {}

    const std::string& Text() const { return inputField->Text(); }
    void SetText(std::string text) { inputField->SetText(std::move(text)); }

    const Handle<TextField> inputField;

private:
    void ReadStored() override;
    void WriteStored() const override;
};

class CheatPadToggle final : public CheatPadElement {
public:
    CheatPadToggle(Toggle& toggle, std::string key) : CheatPadElement(std::move(key)), toggle(toggle) {}

    bool IsOn() const { return toggle->IsOn(); }
    void SetOn(bool isOn) { toggle->SetOn(isOn); }

private:
    void ReadStored() override;
    void WriteStored() const override;

    Handle<Toggle> toggle;
};

// Moves in tenths, or in whole numbers.
class CheatPadSliderField final : public CheatPadElement {
public:
    CheatPadSliderField(Slider& slider, std::string key) : CheatPadElement(std::move(key)), slider(slider) {}

    float Value() const { return slider->Value(); }
    void SetValue(float value) { slider->SetValue(value); }

    bool isInteger = false;
    // May be absent.
    Handle<Label> sliderText;

private:
    void OnCreated() override;
    void ReadStored() override;
    void WriteStored() const override;

    void OnChangeSlider(float value);
    void RedrawText(float value);

    Handle<Slider> slider;
};

// The "Cheat" tab: a button for each command that is registered when it is shown.
class CheatView final : public KSRecycler {
public:
    Handle<ScrollArea> cheatParent;
    Handle<Label> emptyNote;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    std::vector<Handle<CheatPadButton>> buttons;
};

}  // namespace VantorModule::CheatPad

namespace CheatPad = VantorModule::CheatPad;
