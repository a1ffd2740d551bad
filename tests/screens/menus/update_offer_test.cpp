// The two ways in which the update popup comes up.

#include <gtest/gtest.h>

#include "data/sample_levels.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "net/net_support.h"
#include "platform/profile.h"
#include "screens/main/store_version_check.h"
#include "screens/popups/notices/notice_popups.h"
#include "screens/popups/popup_views.h"
#include "services/storeupdate/store_update_checker.h"
#include "support/loopback_server.h"
#include "ui/director/scene.h"
#include "ui/director/scene_member.h"

using namespace test;

namespace {

struct PlainScreen final : ScreenHandler {};

// Answers without waiting for anything, so the checker gets its store version with no network.
struct NewerInStore final : IStoreVersionGetter {
    Task<VantorVersion> Get(CancelToken) override { co_return VantorVersion("9.0.0", 90000); }
};

// The suggestion names the same 9.0.0 as NewerInStore, and its 5 matches the 5 that the test
// passes to IsNeedUpdateAsync.
struct UrgentSuggestion final : IVersionSuggestionsGetter {
    Task<std::vector<VersionSuggestion>> Get(CancelToken) override { co_return suggestions; }
    std::vector<VersionSuggestion> suggestions{{"9.0.0", 90000, 5, ""}};
};

struct UpdateOffer : testing::Test {
    UpdateOffer() {
        // Both stores lead to the one loopback server; the path tells them apart,
        // /store/apps/details for the page and /lookup for the other.
        PutSettings({{"store", {{"webRoot", store.Url()}}}, {"appleStore", {{"lookupRoot", store.Url()}}}});
        Install();
        BuildUpdatePopup();
        AddScreen<PlainScreen>("Ground");
        Scene::ChangeTo("Ground");
        RunFor(2);
    }

    // Runs the routine, and says whether the popup stands a moment later.
    static bool IsOfferedAfter(Routine routine) {
        // The routine is passed by value, so the coroutine's own frame keeps it alive across both
        // waits. The second after it gives the popup time to open.
        constexpr auto await = [](Routine awaited) -> Task<bool> {
            co_await awaited;
            co_await Delay(1);
            co_return Scene::IsPopupOpen("UpdatePopup");
        };
        return Finish(await(std::move(routine)));
    }

    // Calls the handler directly rather than pressing the key, so UpdatePopup has to be the popup
    // on top.
    static bool BackKeyCloses() {
        Scene::CurrentPopup()->Get<UpdatePopupHandler>()->OnEscape();
        RunFor(1);
        return !Scene::IsPopupOpen("UpdatePopup");
    }

    LoopbackServer store;
};

TEST_F(UpdateOffer, AnotherVersionInTheStoreIsOfferedOnceADay) {
    using namespace StoreVersionCheck;
    // A failed look does not use up the day's offer: the next check, on the same day, still brings
    // the popup.
    EXPECT_FALSE(IsOfferedAfter(CheckStorePage())) << "the store has no such page";

    store.On("/store/apps/details", {.body = "<p>Current Version</p><b>9.0.1</b>"});
    store.On("/lookup", {.body = R"({"resultCount":1,"results":[{"version":"9.0"}]})"});
    ASSERT_TRUE(IsOfferedAfter(CheckStorePage()));
    EXPECT_TRUE(BackKeyCloses());
    // The two checks share the daily limit, so the page's offer silences the lookup until
    // tomorrow.
    EXPECT_FALSE(IsOfferedAfter(CheckAppStoreLookup()));

    Clock::Set(Clock::Today().AddDays(1));
    ASSERT_TRUE(IsOfferedAfter(CheckAppStoreLookup()));
    EXPECT_TRUE(BackKeyCloses());

    // The installed version with a further part counts as the same one: if 1.4 is installed, 1.4.7
    // brings no offer. Today's offer has been made already, so the telling sign is the missing key
    // below.
    store.On("/store/apps/details", {.body = "Current Version " + Profile::CurrentVersion() + ".7"});
    EXPECT_FALSE(IsOfferedAfter(CheckStorePage()));
    EXPECT_FALSE(Prefs::HasKey("SHOW_UPDATEPOPUP_TIME"));
}

TEST_F(UpdateOffer, AMandatoryUpdateCannotBeDismissed) {
    // Both getters must be in place before InitializeAsync starts, as that is what asks them.
    StoreUpdateChecker::StoreVersionGetter = std::make_shared<NewerInStore>();
    StoreUpdateChecker::VersionSuggestionsGetter = std::make_shared<UrgentSuggestion>();
    StartRoutine(Owner::App(), StoreUpdateChecker::InitializeAsync());
    ASSERT_TRUE(Finish(StoreUpdateChecker::IsNeedUpdateAsync(5)));

    // The popup is given no parameter, so it learns from the checker that the update is mandatory.
    // It then hides its close button and ignores the back key.
    Scene::ShowPopup("UpdatePopup");
    RunFor(1);
    EXPECT_FALSE(Scene::CurrentPopup()->Get<UpdatePopupHandler>()->closeButton->IsActive());
    EXPECT_FALSE(BackKeyCloses());
}

}  // namespace
