/*
 * Joins the cloud sync to analytics for as long as the app lives: a sign-up becomes an event with
 * its method, a failed removal of user data an account-deletion log.
 */
#include "app/data_sync.h"

#include "analytics/analytics_helper.h"
#include "net/sync/data_sync_helper.h"

void InstallDataSync() {
    DataSyncHelper::SetInstance(MakeRemoteDataSyncHelperInstance());
    DataSyncHelper::OnSignUp.Subscribe(Owner::App(), [](const std::string& method) {
        AnalyticsHelper::LogEvent("sign_up", ANALYTICS_TYPE::APP_ANALYTICS, EventParameters().Add("method", method));
    });
    DataSyncHelper::OnRemoveUserDataFailed.Subscribe(Owner::App(), AnalyticsHelper::LogAccountDeleteFailed);
}
