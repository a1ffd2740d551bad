/*
 * Shows the notice of an expired session on a root of its own and quits the game on OK. The static
 * handle keeps it to one root at a time: a further call waits until the open one is gone.
 */
#include "services/popups/session_expired.h"

#include "engine/loop/application.h"
#include "engine/tasks/waits.h"
#include "modules/lock/screen_lock.h"
#include "services/popups/account_popups_view.h"

Task<> SessionExpiredHelper::Show() {
    // A start-up that goes on after an expiry meets it again.
    static Handle<SessionExpiredRootPopup> root;
    if (root) co_return co_await Until([] { return !root; });

    root = SessionExpiredRootPopup::Instantiate();
    // The notice has to outlast a scene change, or the wait would lose its OK button.
    root->Object().KeepAcrossScenes();
    Core::ScreenLock::Lock();

    const Promise<bool> closed;
    root->Show([closed] {
        PopupCanvas::HidePopup(root.Get());
        Core::ScreenLock::Unlock();
        closed.Resolve(true);
    });
    co_await closed.Result();
}

SessionExpiredRootPopup& SessionExpiredRootPopup::Instantiate() {
    return Create<SessionExpiredRootPopup>(AccountTemplate::kSessionRoot, "SessionExpiredRootPopup.Instantiate");
}

void SessionExpiredRootPopup::Show(Action quitCallback) {
    Open<SessionExpiredQuitPopup>(AccountTemplate::kSessionQuit).OnDidClickOk.Subscribe(*this, [quitCallback] {
        // Runs first, so the root is hidden, the screen unlocked and the waiting task released
        // before the quit.
        CallIfSet(quitCallback);
        Application::Quit();
    });
}
