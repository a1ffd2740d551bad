#pragma once

#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "services/popups/account_deletion_helper.h"
#include "style/buttons.h"

// On the cancelable stack while it is active.
class AccountDeletionPopupBase : public Component, public ICancelablePopup {
protected:
    void OnActivated() final { AccountDeletionHelper::AddCancelablePopup(*this); }
    void OnDeactivated() final { AccountDeletionHelper::RemoveCancelablePopup(*this); }
};

// A step that can be agreed to only once the player has done what it asks.
class AccountDeletionStepPopup : public AccountDeletionPopupBase {
public:
    void Initialize(Action onAgree, Action onClose);
    void OnClickAgree();
    void Cancel() final { OnDidClickClose.Raise(); }

    Handle<style::Button> agreeBtn, closeBtn;

protected:
    virtual bool CanAgree() const = 0;
    void CheckStatus() { agreeBtn->SetInteractable(CanAgree()); }

private:
    Event<> OnDidClickAgree, OnDidClickClose;
};

// Two notices to tick.
class AccountDeletionConsentPopup final : public AccountDeletionStepPopup {
public:
    Handle<Toggle> dataNoticeToggle, subscribeNoticeToggle;

private:
    void OnCreated() override;
    bool CanAgree() const override { return dataNoticeToggle->IsOn() && subscribeNoticeToggle->IsOn(); }
};

// A word to type.
class AccountDeletionConfirmPopup final : public AccountDeletionStepPopup {
public:
    Handle<TextField> inputField;
    Handle<Label> confirmAnswer;

private:
    void OnCreated() override;
    void OnFirstFrame() override { inputField->Focus(); }
    void CheckInputStatus(std::string text);
    bool CanAgree() const override { return inputField->Text() == confirmAnswer->Text(); }
};

// How it ended, with an OK.
class AccountDeletionNoticePopup : public AccountDeletionPopupBase {
public:
    void OnClickOk() { OnDidClickOk.Raise(); }
    void Cancel() final { OnClickOk(); }

    Handle<style::Button> okBtn;
    Event<> OnDidClickOk;
};

class AccountDeletionFailPopup final : public AccountDeletionNoticePopup {};
class AccountDeletionCompletePopup final : public AccountDeletionNoticePopup {};
