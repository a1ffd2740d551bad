// The windows that ask for consent. The consent behaviour makes each from its template and destroys it afterwards.
#pragma once

#include "ads/consent/consent_setting.h"
#include "style/controls.h"

class ConsentWindow : public Component {
public:
    // Puts the company's name into the texts.
    virtual void Initialize(const KSConsentSetting& setting);
    virtual void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // Raised once the answers are stored.
    virtual Event<>& Finished() = 0;

    std::vector<Handle<Label>> companyLabels;
};

// A window whose start button works only while all its required boxes are ticked. They all start empty.
class TermsWindow : public ConsentWindow {
public:
    void Initialize(const KSConsentSetting& setting) override;
    Event<>& Finished() override { return OnDidClickStartPlaying; }
    void CheckToggleStatus();
    void OnClickStartPlayingButton();

    Event<> OnDidClickStartPlaying;
    Handle<style::Button> startButton;
    // Only in the windows that ask about it.
    Handle<Toggle> targetingAdsToggle;

protected:
    virtual bool IsRequiredAgreed() const = 0;
};

// The terms of service, everywhere but in Korea.
class ConsentWorld : public TermsWindow {
public:
    Handle<Toggle> termsOfServiceToggle;

private:
    bool IsRequiredAgreed() const override { return termsOfServiceToggle->IsOn(); }
};

// The same with personalised ads. The consent form has taken its place, so the sequence never shows it.
class ConsentEU final : public ConsentWorld {};

class ConsentKR final : public TermsWindow {
public:
    Handle<Toggle> tosToggle, privacyPolicyToggle;

private:
    bool IsRequiredAgreed() const override { return tosToggle->IsOn() && privacyPolicyToggle->IsOn(); }
};

// Personalised ads alone. Every change is stored at once.
class ConsentTargetingAds final : public ConsentWindow {
public:
    void Show() override;
    Event<>& Finished() override { return OnDidClickSave; }
    void OnClickTargetingAdsToggle(const Toggle& toggle);
    void OnClickSaveButton() { OnDidClickSave.Raise(); }

    Event<> OnDidClickSave;
    Handle<Toggle> targetingAdsToggle;
};

// The templates "KSConsent" and "ATTHelper", and those of the windows.
void RegisterConsentTemplates();
