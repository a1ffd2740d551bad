/*
 * Turns each account-deletion popup into a task that ends when the player answers. A root canvas
 * is opened, the screen is locked, and a callback given to the root settles the promise that the
 * task awaits. A separate stack of open popups lets ClosePopup cancel the one on top.
 */
#include "services/popups/account_deletion_helper.h"

#include "engine/tasks/waits.h"
#include "modules/lock/screen_lock.h"
#include "platform/util/type_name.h"
#include "services/popups/account_deletion_root_popup.h"

namespace AccountDeletionHelper {
namespace {

using RootHandle = Handle<AccountDeletionRootPopup>;

// Not owned: a popup must leave before it is destroyed. The last one is the top.
std::vector<ICancelablePopup*> CancelablePopups;

RootHandle OpenRoot() {
    const RootHandle root = AccountDeletionRootPopup::Instantiate();
    Core::ScreenLock::Lock();
    return root;
}

// Takes everything down and answers, the first time only.
std::function<void(bool)> Completion(RootHandle root, Promise<bool> answer) {
    return [root, answer](bool isAgree) {
        // A second call stops here, so one Lock is met by one Unlock.
        if (answer.IsSettled()) return;
        // Emptied before the root is hidden: popups that leave during the hiding find an empty
        // stack, and their order does not matter.
        Dispose();
        PopupCanvas::HidePopup(root.Get());
        Core::ScreenLock::Unlock();
        answer.Resolve(isAgree);
    };
}

}  // namespace

Task<bool> Show() {
    const RootHandle root = OpenRoot();
    const Promise<bool> answer;
    root->Show(Completion(root, answer));
    co_return co_await answer.Result();
}

Task<> ShowFailPopup(ErrorReason) {
    const RootHandle root = OpenRoot();
    const Promise<bool> closed;
    // The OK carries no answer, so false is bound in advance and its value is ignored.
    root->ShowFailPopup(std::bind_front(Completion(root, closed), false));
    co_await closed.Result();
}

Task<> ShowCompleteAndQuitPopup() {
    const Promise<bool> pressed;
    OpenRoot()->ShowCompletePopup([pressed] { pressed.Resolve(true); });
    co_await pressed.Result();
}

void AddCancelablePopup(ICancelablePopup& popup) { CancelablePopups.push_back(&popup); }

void RemoveCancelablePopup(ICancelablePopup& popup) {
    if (CancelablePopups.empty()) return;
    const ICancelablePopup& top = *CancelablePopups.back();
    Debugger::Assert(&top == &popup, fmt::format("AccountDeletionHelper.RemoveCancelablePopup | {} is not {}!!",
                                                 TypeName(typeid(popup)), TypeName(typeid(top))));
    std::erase(CancelablePopups, &popup);
}

void Dispose() { CancelablePopups.clear(); }

void ClosePopup() {
    if (!CancelablePopups.empty()) CancelablePopups.back()->Cancel();
}

}  // namespace AccountDeletionHelper
