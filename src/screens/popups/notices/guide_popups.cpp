/*
 * Shows the one text and picture that the parameter selects, or none if it is unusable.
 */
#include "screens/popups/notices/guide_popups.h"

namespace {
constexpr const char* kVideoTitles[] = {"DOUBLE COIN CHANCE!", "GET FREE HINT!", "EXTRA CHANCE!"};
}

void RewardVideoGuidePopupHandler::OnEnterPopup(const Param& param) {
    const auto type = ReadKind<TYPE>(param, std::size(kVideoTitles));
    const int index = type ? int(*type) : -1;
    if (type) titleLabel->SetText(kVideoTitles[index]);
    ShowOnly(descs, index);
    ShowOnly(icons, index);
}

void ContentsUnlockGuidePopupHandler::OnEnterPopup(const Param& param) {
    // The view's list sets the limit, so the guides must have been added before the popup opens.
    const auto type = ReadKind<TYPE>(param, descs.size());
    const int index = type ? int(*type) : -1;
    ShowOnly(descs, index);
    ShowOnly(images, index);
}
