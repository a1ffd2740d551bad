/*
 * Ties the agree button of each deletion step to that step's condition. A change of a toggle or of
 * the text leads to CheckStatus, and OnClickAgree tests the condition once more.
 */
#include "services/popups/account_deletion_popups.h"

void AccountDeletionStepPopup::Initialize(Action onAgree, Action onClose) {
    OnDidClickAgree.Subscribe(*this, std::move(onAgree));
    OnDidClickClose.Subscribe(*this, std::move(onClose));
    CheckStatus();
}

void AccountDeletionStepPopup::OnClickAgree() {
    if (CanAgree()) OnDidClickAgree.Raise();
}

void AccountDeletionConsentPopup::OnCreated() {
    for (const auto& toggle : {dataNoticeToggle, subscribeNoticeToggle})
        subscriptions += toggle->changed.Subscribe([this](bool) { CheckStatus(); });
}

void AccountDeletionConfirmPopup::OnCreated() {
    subscriptions += inputField->changed.Subscribe([this](const std::string& text) { CheckInputStatus(text); });
}

void AccountDeletionConfirmPopup::CheckInputStatus(std::string text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // "DEL ETE1" becomes "DELETE". Case is kept, so "delete" does not match. CheckStatus reads the
    // field, hence the rewrite comes first.
    if (std::erase_if(text, std::not_fn(isLetter)) > 0) inputField->SetTextSilently(std::move(text));
    CheckStatus();
}
