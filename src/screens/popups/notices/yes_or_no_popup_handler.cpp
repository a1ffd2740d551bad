/*
 * Asks one of four questions and turns the answer into an action and a closing outcome. The type
 * read on opening decides what both buttons do; without a valid one they only make their sound.
 */
#include "screens/popups/notices/yes_or_no_popup_handler.h"

#include "data/wallet/marrowby.h"
#include "engine/loop/application.h"
#include "services/help/help.h"

namespace {

// By TYPE.
constexpr const char* titles[] = {"HAVING FUN?", "ARE YOU SURE?", "SEND US FEEDBACK", "RATE US!"};
// Yes to QUIT means staying, so No is the answer that leaves.
constexpr const char* yesStrings[] = {"Love it!", "Stay", "Sure!", "Sure!"};
constexpr const char* noStrings[] = {"Not Really", "Quit", "No thanks", "No thanks"};

}  // namespace

void YesOrNoPopupHandler::OnEnterPopup(const Param& param) {
    type = ReadKind<TYPE>(param, std::size(titles));
    ShowOnly(contents, type ? int(*type) : -1);
    if (!type) return;
    titleLabel->SetText(titles[int(*type)]);
    yesLabel->SetText(yesStrings[int(*type)]);
    noLabel->SetText(noStrings[int(*type)]);
}

void YesOrNoPopupHandler::OnClickYes() {
    PlayTap();
    if (!type) return;
    if (type == TYPE::FEEDBACK) Help::ShowHelp();
    if (type == TYPE::RATEUS) Marrowby::OpenStore({}, true);
    // Staying counts as a plain close, not as a yes.
    Close(type == TYPE::QUIT ? PopupOutcome::kClose : PopupOutcome::kYes);
}

void YesOrNoPopupHandler::OnClickNo() {
    PlayTap();
    if (!type) return;
    if (type == TYPE::QUIT) return Application::Quit();
    // Only a no to HAVINGFUN is reported as kNo; turning down feedback or a rating is a plain
    // close.
    Close(type == TYPE::HAVINGFUN ? PopupOutcome::kNo : PopupOutcome::kClose);
}
