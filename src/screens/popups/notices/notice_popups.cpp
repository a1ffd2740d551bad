/*
 * Decides whether an update may be put off, and records that the news has been shown.
 */
#include "screens/popups/notices/notice_popups.h"

#include "data/levels/data_container.h"
#include "data/wallet/marrowby.h"
#include "services/storeupdate/store_update_checker.h"

namespace {

bool IsUpdateMandatory() {
    const auto& suggestion = StoreUpdateChecker::GetVersionSuggestion();
    return suggestion && suggestion->UpdatePriority() == UpdatePriority::MustImmediately;
}

}  // namespace

void UpdatePopupHandler::OnEnterPopup(const Param&) { closeButton->SetActive(!IsUpdateMandatory()); }

// The back key must not get past a mandatory update: it opens the store and leaves the popup up.
void UpdatePopupHandler::OnEscape() { IsUpdateMandatory() ? Marrowby::OpenStore() : OnClickClose(); }

void UpdatePopupHandler::OnClickUpdateNow() {
    PlayTap();
    Marrowby::OpenStore();
}

void WhatsNewPopupHandler::OnEnterPopup(const Param&) {
    // Saved on opening, so it holds however the popup is closed.
    GetSaveData().isShowWhatsNewPopup = true;
    StoreSaveData();
}
