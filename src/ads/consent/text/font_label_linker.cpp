/*
 * Opens the web page behind a link that the player clicks in a consent text. The labels are
 * gathered once, on creation, so one added later does not respond. A click on the object's
 * TouchItem is turned into a world position, the labels are asked for a link at that point, and
 * the link's id selects a page from the company's setting.
 */
#include "ads/consent/text/font_label_linker.h"

#include "ads/consent/consent_behaviour.h"
#include "device/system.h"
#include "engine/input/input.h"
#include "engine/widgets/touch_item.h"
#include "platform/diagnostics/debugger.h"

namespace {

// Holds pointers to members, not addresses, so the setting is read only when a link is clicked:
// "TOS_KR" leads to termsOfServiceKRURL.
constexpr std::pair<std::string_view, std::string KSConsentSetting::*> kPages[] = {
    {"TOS", &KSConsentSetting::termsOfServiceURL},
    {"PrivacyPolicy", &KSConsentSetting::privacyPolicyURL},
    {"Ads", &KSConsentSetting::advertisingPartnersURL},
    {"TOS_KR", &KSConsentSetting::termsOfServiceKRURL},
    {"PrivacyPolicy_KR", &KSConsentSetting::privacyPolicyKRURL}};

void OpenPage(const std::string& linkId) {
    for (const auto& [id, page] : kPages)
        if (id == linkId) return device::System::Get().OpenLink(KSConsentBehaviour::Instance().Setting().*page);
    // Reached when a text uses an id that the table lacks, so a new link needs its entry there.
    throw std::out_of_range("No page has the link id " + linkId);
}

}  // namespace

void FontLabelLinker::OnCreated() {
    for (Label* label : Object().GetAllInChildren<Label>()) texts.emplace_back(label);
    Debugger::Assert(!texts.empty(), "FontLabelLinker.OnCreated texts is empty");
    if (auto* item = Object().Get<TouchItem>())
        item->clicked.Subscribe(*this, [this] { OnPointerClick(Input::PointerPosition()); });
}

void FontLabelLinker::OnPointerClick(Vec2 screen) {
    const Camera* camera = Camera::Of(*this);
    if (!camera) return;
    // The first label with a link at that point wins, and a click beside the links does nothing.
    for (const auto& text : texts)
        if (const auto id = text->LinkAt(camera->ScreenToWorld(screen))) return OpenPage(*id);
}
