// Notifications, links, the help desk and the stack of account popups.

#include "analytics/app_services/push_registration.h"
#include "device/launch_link.h"
#include "device/local_notification.h"
#include "engine/time/clock.h"
#include "services/deeplink/deep_link.h"
#include "services/fake_services.h"
#include "services/help/help.h"
#include "services/help/help_desk_manager.h"
#include "services/notifications/alarm.h"
#include "services/popups/account_deletion_helper.h"

namespace {

using testing::ElementsAre, testing::StartsWith;

TEST(Alarm, FreeIndicesAreReusedAroundThoseOfAnEarlierRun) {
    // The earlier run holds indices 3 and 0, so x, y and z get 1, 2 and 4. The null entry is
    // skipped, and registering x again leaves it at 1.
    Prefs::SetString("Alarm", R"([{"key":"KS_ALARM_b","index":3}, null, {"key":"KS_ALARM_a","index":0}])");
    for (const char* key : {"x", "y", "z", "x"}) Alarm::Register(key, "Title", key, 1.5);
    // A time already past changes nothing: y keeps its earlier message.
    Alarm::Register("y", "Title", "too late", Clock::Now().AddDays(-1));

    std::vector<std::string> scheduled;
    for (const auto& [index, one] : device::LocalNotification::instance().Schedule())
        scheduled.push_back(std::to_string(index) + one.message + " " + one.date);
    EXPECT_THAT(scheduled, ElementsAre("1x 03/10/2026 13:30:00", StartsWith("2y"), StartsWith("4z")));
    // Counts the two alarms of the earlier run as well, which the device's schedule above does not
    // show.
    EXPECT_EQ(Alarm::AlarmCount(), 5);

    Alarm::AllUnregister();
    EXPECT_TRUE(device::LocalNotification::instance().Schedule().empty());
    EXPECT_FALSE(Prefs::HasKey("KS_ALARM_z"));
}

TEST(Alarm, ADamagedListStartsAfresh) {
    // A list that cannot be parsed counts as empty, so the new alarm takes index 0.
    Prefs::SetString("Alarm", "[{");
    Alarm::Register("a", "T", "M", 1.0);
    EXPECT_EQ(Prefs::GetString("Alarm"), R"([{"key":"KS_ALARM_a","index":0,"title":"T","msg":"M"}])");
}

TEST(DeepLink, OnlyTheGamesOwnSchemeIsRead) {
    // A scheme that goes on after the game's name is accepted too, but not one without "://". In
    // the last link the path, the fragment and the bare "flag" are dropped, the values of the
    // repeated "a" are joined by a comma, and "x%26y+z" decodes to "x&y z".
    const std::pair<const char*, const char*> cases[] = {
        {"", "none"},
        {"other-ksedu://profile?a=1", "none"},
        {"glyphwood-ksedu", "none"},
        {"glyphwood-ksedu2://home", "home"},
        {"glyphwood-ksedu://profile/x?a=1&flag&b=x%26y+z&a=2#end", "profile a:1,2 b:x&y z"}};
    for (const auto& [link, expected] : cases) {
        device::launchLink = link;
        // Stays "none" unless the callback runs, which ties the return value to the call.
        std::string heard = "none";
        const bool isOurs = DeepLinkReceiver::CallIfActivated([&](const auto& host, const auto& query) {
            heard = host;
            for (const auto& [key, value] : query) heard += " " + key + ":" + value;
        });
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(isOurs, heard != "none") << link;
    }
}

TEST(DeepLink, AnotherAppsArgumentsAreEscaped) {
    // Unescaped, the ampersand would make the receiver read "y" as another key. The arguments keep
    // the order given, b before a.
    DeepLinkCaller::OpenApp("other", {{"b", "x&y"}, {"a", "1"}});
    EXPECT_THAT(device::Journal::Last("system.openLink").value().arguments, ElementsAre("other-ksedu://?b=x%26y&a=1"));
}

TEST(HelpDesk, WhatArrivesBeforeStartUpIsKept) {
    // Until Initialize runs, the call for help opens no window, while the metadata and the token
    // are held back for it.
    HelpDeskManager manager;
    Help::ShowHelp();
    Help::SetCustomMetaData("user", "first");
    AppServicesInitializer::OnTokenReceived.Raise("token");
    EXPECT_FALSE(device::SystemWindow::Top());

    manager.Initialize();
    // A second value for the same key does not displace the first, as the metadata checked below
    // shows.
    Help::SetCustomMetaData("user", "second");
    Help::ShowHelp();
    EXPECT_EQ(device::Journal::Count("helpDesk.registerDeviceToken"), 1);
    EXPECT_THAT(device::Journal::Last("helpDesk.updateMetaData").value().arguments,
                ElementsAre(StartsWith("vid="), "agreed_ad_targeting_time=", "user=first"));
    EXPECT_TRUE(device::SystemWindow::Top());
}

TEST(CancelablePopups, TheNamedOneIsRemovedEvenFromBelow) {
    struct Popup : ICancelablePopup {
        void Cancel() override { ++cancels; }
        int cancels = 0;
    } lower, upper;
    AccountDeletionHelper::AddCancelablePopup(lower);
    AccountDeletionHelper::AddCancelablePopup(upper);
    // The lower popup is not on top, so a removal that merely took the last one would leave it to
    // be cancelled instead of the upper.
    AccountDeletionHelper::RemoveCancelablePopup(lower);
    AccountDeletionHelper::ClosePopup();
    EXPECT_EQ(upper.cancels, 1);
    EXPECT_EQ(lower.cancels, 0);
}

}  // namespace
