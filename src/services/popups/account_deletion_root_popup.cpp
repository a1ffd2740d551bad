/*
 * Leads the player from the consent popup to the confirm popup and reports the outcome through one
 * callback. Closing the consent popup reports false, while closing the confirm popup only takes
 * that one down. Agreeing in the confirm popup reports true. The fail and complete popups report
 * their OK through callbacks of their own.
 */
#include "services/popups/account_deletion_root_popup.h"

#include "services/popups/account_popups_view.h"

AccountDeletionRootPopup& AccountDeletionRootPopup::Instantiate() {
    return Create<AccountDeletionRootPopup>(AccountTemplate::kDeletionRoot, "AccountDeletionRootPopup.Instantiate");
}

void AccountDeletionRootPopup::OnActivated() {
    AccountDeletionHelper::AddCancelablePopup(*this);
    PopupCanvas::OnActivated();
    activeChanged.Raise(true);
}

void AccountDeletionRootPopup::OnDeactivated() {
    AccountDeletionHelper::RemoveCancelablePopup(*this);
    PopupCanvas::OnDeactivated();
    activeChanged.Raise(false);
}

void AccountDeletionRootPopup::Show(std::function<void(bool)> callback) {
    isAgreeCallback = std::move(callback);
    ShowConsentPopup();
}

void AccountDeletionRootPopup::ShowConsentPopup() {
    const std::string orientation = OrientationName("AccountDeletionBehaviour");
    // The orientation is read once, at opening, and completes the path, as in
    // "AccountDeletionConsent.portrait".
    consentPopup = Open<AccountDeletionConsentPopup>(AccountTemplate::kDeletionConsent + orientation);
    consentPopup->Initialize([this] { ShowConfirmPopup(); }, [this] { Cancel(); });
}

void AccountDeletionRootPopup::ShowConfirmPopup() {
    confirmPopup = Open<AccountDeletionConfirmPopup>(AccountTemplate::kDeletionConfirm);
    confirmPopup->Initialize([this] { CallIfSet(isAgreeCallback, true); }, [this] { HidePopup(confirmPopup.Get()); });
}

void AccountDeletionRootPopup::ShowFailPopup(Action onClick) {
    auto& popup = Open<AccountDeletionFailPopup>(AccountTemplate::kDeletionFail);
    // The reference captured here is to the popup object itself and not to a local copy, so it
    // stays usable after this method returns.
    popup.OnDidClickOk.Subscribe(*this, [&popup, onClick] {
        HidePopup(&popup);
        CallIfSet(onClick);
    });
}

void AccountDeletionRootPopup::ShowCompletePopup(Action onClick) {
    auto& popup = Open<AccountDeletionCompletePopup>(AccountTemplate::kDeletionComplete);
    popup.OnDidClickOk.Subscribe(*this, std::move(onClick));
}
