#include "screens/popups/notices/notice_popups.h"

#include "data/levels/data_container.h"
#include "data/wallet/marrowby.h"
#include "screens/popups/popup_ports.h"

void UpdatePopupHandler::OnEnterPopup(const Param&) { closeButton->SetActive(!PopupPorts::IsUpdateMandatory()); }

void UpdatePopupHandler::OnEscape() { PopupPorts::IsUpdateMandatory() ? Marrowby::OpenStore() : OnClickClose(); }

void UpdatePopupHandler::OnClickUpdateNow() {
    PlayTap();
    Marrowby::OpenStore();
}

void WhatsNewPopupHandler::OnEnterPopup(const Param&) {
    GetSaveData().isShowWhatsNewPopup = true;
    StoreSaveData();
}
