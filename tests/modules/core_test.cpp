/*
 * Tests small helpers that other code builds on: screen locks, fading, the back key, object reuse,
 * CSV, typed preferences, links and scene events. The tests share no fixture, but several helpers
 * are global, so the lock tests undo their locks before they end. Where it matters, a test goes
 * through real taps, captured pixels or the journal of device calls.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "device/base/journal.h"
#include "engine/draw/capture.h"
#include "engine/widgets/touch_item.h"
#include "modules/core/csv.h"
#include "modules/core/escape_button_handler.h"
#include "modules/core/gui_scene_fader.h"
#include "modules/core/json_player_prefs.h"
#include "modules/core/object_recycler.h"
#include "modules/core/scene_base_events.h"
#include "modules/core/share.h"
#include "modules/core/typed_prefs.h"
#include "modules/lock/screen_lock.h"
#include "platform/profile.h"
#include "support/frames.h"

namespace {

TEST(ScreenLock, BlocksTouchesUntilEveryKindIsUnlocked) {
    int taps = 0;
    SceneObject& button = test::Stage(50).AddChild("button");
    TouchItem::AddTo(button, {2, 2}).clicked.Subscribe(button, [&] { ++taps; });
    // Tries a real tap and reports whether the click failed to arrive.
    const auto isBlocked = [&] {
        taps = 0;
        test::Tap(button);
        return taps == 0;
    };

    Core::ScreenLock::Lock("Wait");
    EXPECT_EQ(Core::ScreenLock::Text(), "Wait");
    // This lock is a switch and does not count: the single unlock below ends both calls.
    Core::ScreenLock::Lock();
    EXPECT_TRUE(isBlocked());
    Core::ScreenLock::Unlock();
    EXPECT_FALSE(isBlocked());

    // The other lock counts and stops at zero. This early unlock therefore leaves no debt: the
    // count goes 0, 1, 2, 1, and the screen stays blocked until the last unlock.
    ScreenMultiLock::Unlock();
    ScreenMultiLock::Lock();
    ScreenMultiLock::Lock(true);
    ScreenMultiLock::Unlock();
    Core::ScreenLock::Unlock();
    EXPECT_TRUE(isBlocked());
    ScreenMultiLock::Unlock();
    EXPECT_FALSE(isBlocked());
}

TEST(GUISceneFader, CoversAndUncoversTheWindow) {
    test::Stage().Add<Veil>(Color::White());
    GUISceneFader::Instance().FadeOut(0.2f, 1);
    test::RunFor(0.3f);
    EXPECT_EQ(Capture::Window().Pixel(5, 5), Color::Black());
    // A fade of no length takes effect at once, without a frame in between.
    GUISceneFader::Instance().FadeIn(0);
    EXPECT_EQ(Capture::Window().Pixel(5, 5), Color::White());
}

TEST(EscapeButtonHandler, OnlyTheTopListenerHearsTheKeyAndOnlyWhileUnlocked) {
    struct Listener : IEscapeListener {
        void OnEscape() override { ++count; }
        int count = 0;
    } below, top;
    auto& handler = EscapeButtonHandler::Instance();
    handler.PushListener(top);
    // Position 0 is the bottom, so the listener added later still ranks below the first. Removing
    // position 7, which does not exist, must leave both in place.
    handler.Insert(0, below);
    handler.Remove(7);
    handler.Lock();
    test::PressBack();
    handler.Unlock();
    test::PressBack();
    EXPECT_EQ(std::pair(below.count, top.count), std::pair(0, 1));
}

TEST(ObjectRecycler, ReusesFreedCopiesAndCountsThem) {
    ObjectRecycler stock(Template{"leaf", [](SceneObject&) {}}, 1);
    std::pair<int, int> counts;
    stock.onObjectRecyclerChanged.Subscribe(Owner::App(), [&](int free, int total) { counts = {free, total}; });
    SceneObject* first = stock.NextFree();
    EXPECT_NE(stock.NextFree(), first);
    stock.FreeObject(*first);
    // One copy is free of two in all, as the second is still handed out.
    EXPECT_EQ(counts, std::pair(1, 2));
    EXPECT_EQ(stock.NextFree(), first);
}

TEST(Csv, RowsReadBackAndOddLinesAreTolerated) {
    std::stringstream stream;
    Core::CsvRow written{"a", "b,c", "say \"hi", "x\ny"}, row;
    Core::CsvFileWriter(stream).WriteRow(written);
    EXPECT_EQ(written.LineText, R"(a,"b,c","say ""hi",x\ny)");
    // The odd lines show the rules: an empty middle field stays, a trailing one is dropped, a lone
    // carriage return ends a line, text after a closing quote is ignored, and an open quote ends
    // with its line.
    stream << "a,,b\r\na,\r\"q\"junk,\"open\n\nafter";

    Core::CsvFileReader reader(stream);
    for (const Core::CsvRow& expected : {written, {"a", "", "b"}, {"a"}, Core::CsvRow({"q", std::string("open")})}) {
        EXPECT_TRUE(reader.ReadRow(row));
        EXPECT_EQ(row, expected);
    }
    // The empty line stops the reading before the last text, and the row keeps the two fields it
    // had.
    EXPECT_FALSE(reader.ReadRow(row));
    EXPECT_EQ(row.size(), 2u);
}

TEST(TypedPrefs, UnreadableValuesGiveTheDefault) {
    const DateTimePlayerPrefs date{"key", DateTime(2000, 1, 1)};
    date.Set(DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(Prefs::GetString("key"), "03/05/2024 14:07:09");
    EXPECT_EQ(date.Get(), DateTime(2024, 3, 5, 14, 7, 9));

    using Numbers = JsonPlayerPrefs<std::vector<int>>;
    // Both preferences use the same key on purpose. The stored date is no JSON list, and once the
    // list replaces it, the date in turn falls back to its default.
    EXPECT_EQ(Numbers("key").Get(), std::nullopt);
    Numbers("key").Set({1, 2});
    EXPECT_EQ(Numbers("key").Get(), (std::vector{1, 2}));
    EXPECT_EQ(date.Get(), DateTime(2000, 1, 1));
}

TEST(Share, FindsThePublisherInABundleIdentifier) {
    // In these cases the publisher is the part before the last, if there are at least three parts.
    for (const auto& [bundle, publisher] :
         {std::pair{"com.example.game", "example"}, {"kr.co.example.game", "example"}, {"org.example", ""}, {"kr", ""}})
        EXPECT_EQ(Share::GetPubId(bundle), publisher) << bundle;
}

TEST(Share, OpensTheHelpSiteOfTheSettings) {
    test::PutResource("glyphwood.settings", R"({"helpSite": {"root": "https://help.example"}})");
    Share::ShowPrivacyPolicyNotice();
    EXPECT_EQ(device::Journal::Last("system.openLink").value().arguments.at(0),
              "https://help.example/faq/terms_private?os=Android");
    Share::SendFeedback();
    EXPECT_EQ(device::Journal::Last("system.openLink").value().arguments.at(0),
              "https://help.example/faq/?vid=" + Profile::VID() +
                  "&appid=glyphwood&app_version=1.1.25&os=Android&pubid=kestrova");
}

TEST(SceneBaseEvents, ScreensAndPopupsHaveTheirOwn) {
    int calls = 0;
    GameSceneEvent::OnDidEnter.Subscribe(Owner::App(), [&] { ++calls; });
    // If both kinds shared one event, this call would bring the count to 2.
    PopupEvent::PublishOnDidEnter();
    GameSceneEvent::PublishOnDidEnter();
    EXPECT_EQ(calls, 1);
}

}  // namespace
