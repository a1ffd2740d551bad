/*
 * Leads the player through deleting the account. DeleteUserAccount locks the scene around the
 * dialogue, which asks for confirmation, has ProcessDeleteAccount delete the user on the server,
 * and then reports failure or quits. A success leaves a mark on the device, and
 * CheckAccountDeletion acts on it at the next start.
 */
#include "screens/account/user_data_deletion_helper.h"

#include "ads/ad_manager.h"
#include "analytics/analytics_helper.h"
#include "engine/loop/application.h"
#include "modules/lock/screen_lock.h"
#include "services/account/deletion_mark.h"
#include "services/account/orvane_helper.h"
#include "services/popups/account_deletion_helper.h"
#include "ui/director/scene.h"

namespace UserDataDeletionHelper {
namespace {

constexpr DeletionMark kDeletedByPlayer{"ACCOUNT_DELETED"};
constexpr float kAdFreeSeconds = 60;

Routine DeleteWithSceneLocked() {
    Scene::Lock();
    co_await ShowDeleteAccountPopup();
    // Reached as well when the dialogue returns early, for want of a connection or of a
    // confirmation.
    Scene::Unlock();
}

}  // namespace

void CheckAccountDeletion() { kDeletedByPlayer.WipeIfSet(); }

void DeleteUserAccount() { StartRoutine(Owner::App(), DeleteWithSceneLocked()); }

Task<> ShowDeleteAccountPopup() {
    if (Application::NetworkReachability() == Application::Reachability::None) {
        Scene::ShowPopup("ConnectionErrorPopup");
        co_return;
    }
    const bool isConfirmed = co_await AccountDeletionHelper::Show();
    if (!isConfirmed) co_return;

    AdManager::Instance().SkipInterstitial(kAdFreeSeconds);
    Core::ScreenLock::Lock(true);
    const ErrorReason result = co_await ProcessDeleteAccount();
    // Unlocked before the result is examined, so that both outcomes release the screen.
    Core::ScreenLock::Unlock();

    if (!result.isOk) co_return co_await AccountDeletionHelper::ShowFailPopup(result);
    co_await AccountDeletionHelper::ShowCompleteAndQuitPopup();
    Application::Quit();
}

Task<ErrorReason> ProcessDeleteAccount() {
    if (!OrvaneHelper::IsReady()) co_return ErrorReason{false, "orvane not connected"};
    const ErrorReason result = co_await OrvaneHelper::DeleteUser();
    if (result.isOk) {
        // Set only on success: after a failed request the device's data must outlive the next
        // start.
        kDeletedByPlayer.Set();
        AnalyticsHelper::LogAccountDeleteSucceed();
    }
    co_return result;
}

}  // namespace UserDataDeletionHelper
