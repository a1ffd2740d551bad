/*
 * Checks how an update is picked from the server's suggestions and how a whole check runs, from
 * the device's answer to the popup. The first two tests call the choosing code directly, with no
 * server or device. The StoreUpdate tests script appUpdate.getInfo and serve kPath before they
 * complete InitializeAsync, because the check takes in both answers while it runs. What came of it
 * is then read from the checker's own state, the saved preferences, the recorded events and the
 * device journal.
 */
#include "platform/profile.h"
#include "services/fake_services.h"
#include "services/storeupdate/store_update_sdk.h"
#include "services/storeupdate/vantor_server_version_suggestions_getter.h"
#include "support/recorded_events.h"

namespace {

using namespace StoreUpdateChecker;
using namespace test;

TEST(Suggestions, TheMostUrgentOneThatCanBeHadIsChosen) {
    const VantorVersion installed("1.2.0", 120);
    const std::vector<VersionSuggestion> list{{"1.1.0", 110, 9, "old"},           {"1.2.3", 123, 3, "lower"},
                                              {"1.2.5", 125, 3, "first"},         {"1.2.5", 125, 3, "second"},
                                              {std::nullopt, 127, 4, "nameless"}, {"1.3.0", 130, 5, "newest"}};
    // The left side is what the store offers, and it caps the choice. At 125 three rows are left:
    // "lower" loses to the higher version at equal priority, and "first" beats its twin by
    // standing earlier. At 127 the row with priority 4 wins though it has no version text. With no
    // store version nothing is capped, so 130 wins. "old" has the highest priority, 9, but 110 is
    // below the installed 120.
    const std::pair<std::optional<VantorVersion>, const char*> cases[] = {{VantorVersion(125), "first"},
                                                                          {VantorVersion(127), "nameless"},
                                                                          {std::nullopt, "newest"},
                                                                          {VantorVersion("1.2.0"), ""}};
    // When nothing is chosen, the default suggestion's empty message stands in, which is what the
    // last case expects.
    for (const auto& [inStore, expected] : cases)
        EXPECT_EQ(ChooseSuggestion(list, installed, inStore).value_or(VersionSuggestion()).message, expected);
}

// A row's version counts as the server wrote it: none leaves the code alone, and a text with no dotted version
// stops the check rather than passing for its code.
TEST(Suggestions, AVersionIsTakenAsWrittenOrNotAtAll) {
    struct Case {
        const char* row;
        VantorVersion target;
        std::string failure;
    };
    const Case cases[] = {
        {R"({"version":"9.0.0","versionCode":90000})", VantorVersion("9.0.0", 90000), ""},
        {R"({"versionCode":90000})", VantorVersion(90000), ""},
        {R"({"version":null,"versionCode":90000})", VantorVersion(90000), ""},
        {R"({"version":"x.y","versionCode":90000})", {}, "Version string is not semVer format! x.y"},
        {R"({"version":"","versionCode":90000})", {}, "Version string is not semVer format! "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row);
        const auto suggestion = nlohmann::ordered_json::parse(test.row).get<VersionSuggestion>();
        // If TargetVersion throws, this keeps its default value, which is what the failing rows
        // expect with {}.
        VantorVersion target;
        std::string failure;
        try {
            target = suggestion.TargetVersion();
            ChooseSuggestion({suggestion}, VantorVersion("1.0.0", 100), std::nullopt);
        } catch (const std::invalid_argument& error) {
            failure = error.what();
        }
        EXPECT_EQ(failure, test.failure);
        EXPECT_TRUE(target.Equals(test.target)) << target.ToString();
    }
}

// Plugs in the store SDK for the version and the popup, and the server for the suggestions. This
// is done in the constructor, so it is in place before a test's body starts.
class StoreUpdate : public WithServices {
protected:
    static constexpr char kPath[] = "/api/storeupdate/glyphwood";

    StoreUpdate() {
        StoreVersionGetter = std::make_shared<StoreUpdateSdkVersionGetter>();
        VersionSuggestionsGetter = std::make_shared<VantorServerVersionSuggestionsGetter>();
        SystemUpdatePopupHandler = std::make_shared<StoreUpdateSdkPopupHandler>();
    }
};

TEST_F(StoreUpdate, AnUrgentUpdateIsStartedAsImmediateAndAskedForOnce) {
    RecordedEvents& events = RecordedEvents::Add();
    // With no check started yet, the question still gets an answer, and it is no.
    EXPECT_FALSE(Finish(IsNeedUpdateAsync(0.5f)));
    device::Script::Always("appUpdate.getInfo", "90000");
    // The null entry must be passed over without spoiling the row after it. That row's code equals
    // the 90000 that the device reports, so the store can deliver it.
    Serve(kPath, R"([null, {"version":"9.0.0","versionCode":90000,"priority":5}])");
    Complete(InitializeAsync());

    // What is saved is the version that is running, not the 9.0.0 on offer.
    EXPECT_EQ(Prefs::GetString("storeupdate_lastversion"), Profile::CurrentVersion());
    EXPECT_EQ(events.Take("storeupdate").size(), 1u);
    EXPECT_TRUE(IsAvailableSystemUpdatePopup());
    ShowSystemUpdatePopup();
    EXPECT_EQ(device::Journal::Last("appUpdate.start").value().ToString(), "appUpdate.start(immediate)");
    // The first call uses up the answer, so the second says no although the update is still there.
    EXPECT_TRUE(IsNeedUpdateOnce());
    EXPECT_FALSE(IsNeedUpdateOnce());
}

TEST_F(StoreUpdate, ARowWhoseVersionIsNoVersionEndsTheCheckUnfinished) {
    RecordedEvents& events = RecordedEvents::Add();
    bool isCompleted = false;
    AddCallback([&](const auto&) { isCompleted = true; });
    device::Script::Always("appUpdate.getInfo", "90000");
    // The first row alone would be a valid update. The second must stop the whole check, not just
    // drop out of the list.
    Serve(kPath, R"([{"version":"9.0.0","versionCode":90000,"priority":3},
                     {"version":"x.y","versionCode":90000,"priority":5}])");
    Complete(InitializeAsync());

    // The check stays in progress for good: no callback, no event and no saved version, so nothing
    // looks like a finished check.
    EXPECT_TRUE(IsProgressing());
    EXPECT_FALSE(isCompleted);
    EXPECT_EQ(events.Take("storeupdate"), std::vector<std::string>());
    EXPECT_FALSE(IsNeedUpdate());
    EXPECT_FALSE(GetVersionSuggestion());
    EXPECT_FALSE(Prefs::HasKey("storeupdate_lastversion"));
    EXPECT_FALSE(Finish(IsNeedUpdateAsync(0.5f)));
}

TEST_F(StoreUpdate, SilenceOrNonsenseEndsTheCheckWithoutAnUpdate) {
    // Keeps the rounds that wait for an answer short. It has to be in place before the first check
    // begins.
    PutResource("vantormodule.configuration", R"({"StoreupdateTimeoutSeconds": 0.5})");
    device::Script::Once("appUpdate.getInfo", "silent");
    // In turn: no answer at all, JSON that is not a list, a body that is not JSON, and a server
    // error. Each round starts a new check, so the one before must have ended properly.
    const LoopbackServer::Reply replies[] = {{.stalls = true}, {.body = "{}"}, {.body = "<html>"}, {.status = 500}};
    for (const auto& reply : replies) {
        server.On(kPath, reply);
        Complete(InitializeAsync());
        EXPECT_FALSE(IsProgressing());
        EXPECT_FALSE(IsNeedUpdate());
    }
}

}  // namespace
