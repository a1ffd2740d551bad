#pragma once

#include "services/popups/account_deletion_popups.h"
#include "services/popups/popup_canvas.h"

// The canvas of the account-deletion popups, which leads from one to the next.
class AccountDeletionRootPopup final : public PopupCanvas, public ICancelablePopup {
public:
    // Port: the cheat pad offers a tab while a root is active.
    static inline Event<bool> activeChanged;

    static AccountDeletionRootPopup& Instantiate();

    void Show(std::function<void(bool isAgree)> callback);
    void ShowFailPopup(Action onClick);
    void ShowCompletePopup(Action onClick);
    void Cancel() override { CallIfSet(isAgreeCallback, false); }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    // The scene is then taken down from the root, not from the top of the stack.
    void OnQuit() override { AccountDeletionHelper::Dispose(); }

    void ShowConsentPopup();
    void ShowConfirmPopup();

    Handle<AccountDeletionConsentPopup> consentPopup;
    Handle<AccountDeletionConfirmPopup> confirmPopup;
    std::function<void(bool)> isAgreeCallback;
};
