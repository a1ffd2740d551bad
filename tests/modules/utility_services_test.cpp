/*
 * Covers small services that keep something for later use: timers, cached preferences, a registry
 * of objects, a sprite lookup and JSON data assets. Many of the checks change the underlying store
 * or resource and then ask again, to show whether the remembered or the new value is returned.
 */
#include <gtest/gtest.h>

#include "engine/io/prefs.h"
#include "modules/utility/data_assets.h"
#include "modules/utility/player_prefs_cacher.h"
#include "modules/utility/sprite_cache_manager.h"
#include "modules/utility/timer.h"
#include "modules/utility/user_unique_index.h"
#include "modules/utility/white_board.h"
#include "support/frames.h"

namespace {

using namespace Utility;
using namespace std::string_literals;
using test::Logged;

TEST(DeadlineTimer, ShowsItsPartsAndIsReadBackFromTheStore) {
    const Timer ahead(Clock::Now().AddDays(1).AddSeconds(7384.5));
    // 7384.5 seconds are 2 hours, 3 minutes and 4.5 seconds; the full day and the half second are
    // left out.
    EXPECT_EQ(ahead.Display(), "02:03:04");
    // Doubled braces stand for literal ones, and 000 pads the minutes to three digits.
    EXPECT_EQ(ahead.DisplayByFormat("{{{0}h {1:000}m}}"), "{2h 003m}");
    EXPECT_EQ(Timer(Clock::Now().AddSeconds(-1)).Display(), "00:00:-01");

    TimerManager::SetTimer("a", {2026, 3, 11, 1, 2, 3});
    const auto cached = TimerManager::GetTimer("a");
    // "b" exists only in the store, so its timer has to be read back from the text. The copy is
    // taken before "a" changes and keeps the old date.
    Prefs::SetString("b", Prefs::GetString("a"));
    TimerManager::SetTimer("a", Clock::Now());
    // The timer handed out earlier is the one that SetTimer updates, and a deadline of this very
    // moment counts as done.
    EXPECT_TRUE(cached->IsDone());
    EXPECT_EQ(TimerManager::GetTimer("b")->DestTime(), DateTime(2026, 3, 11, 1, 2, 3));
    EXPECT_FALSE(TimerManager::GetTimer("c"));
}

TEST(UserUniqueIndex, IsNeverNegative) {
    // The first four bytes are read with the lowest first, 1 + 2 * 256 = 513, and the fifth is
    // ignored. A limit of 0 leaves the number as it is. The s suffix keeps the zero bytes in the
    // string.
    EXPECT_EQ(UserUniqueIndex::IndexOf("\x01\x02\0\0\x7f"s, 0), 513);
    // As a signed number these bytes are -13, whose size leaves 3 when divided by 10.
    EXPECT_EQ(UserUniqueIndex::IndexOf("\xf3\xff\xff\xff", 10), 3);
    // The smallest int has no positive counterpart, so it gives 0, not the 2 that 2147483648 % 7
    // would leave.
    EXPECT_EQ(UserUniqueIndex::IndexOf("\0\0\0\x80"s, 7), 0);
    EXPECT_EQ(UserUniqueIndex::GetUniqueIndex(-1), 0);
}

TEST(PlayerPrefsCacher, RemembersEvenADefaultUntilCleared) {
    const CachedIntPlayerPrefs number{"k"};
    EXPECT_EQ(number.Get(5), 5);
    Prefs::SetInt("k", 9);
    // The default from the first read was cached, so neither the new default nor the stored 9 is
    // seen before Clear.
    EXPECT_EQ(number.Get(7), 5);
    PlayerPrefsCacher::Clear();
    EXPECT_EQ(number.Get(7), 9);

    const CachedDateTimePlayerPrefs date{"d", {2000, 1, 1}};
    EXPECT_EQ(date.Get(), date.defaultValue);
    date.SetNow();
    EXPECT_EQ(Prefs::GetString("d"), "03/10/2026 12:00:00");
    Prefs::SetString("d", "12/24/1999 00:00:00");
    // The cache still holds the March date written by SetNow, not the December one put directly
    // into the store.
    EXPECT_EQ(date.Get().Month(), 3);
}

struct Sign final : WhiteBoardComponent<Sign> {};

TEST(WhiteBoard, ForgetsWhatIsDestroyed) {
    SceneObject& object = SceneObject::Create("post");
    const Sign& sign = object.Add<Sign>();
    WhiteBoard::Instance().Write("post", object);
    EXPECT_EQ(Sign::Instance(), &sign);
    // The component also registers its object under the name of its type.
    EXPECT_EQ(WhiteBoard::Instance().Read("Sign"), &object);
    object.Destroy();
    test::RunFrames();
    // The entry written by hand must vanish along with the component's own, so that no reader gets
    // a dead object.
    EXPECT_FALSE(Sign::Instance() || WhiteBoard::Instance().Read<Sign>("post"));
}

TEST(SpriteLookup, SearchesTheAtlasesAgainAfterAMiss) {
    auto& lookup = SceneObject::Create("sprites").Add<SpriteCacheManager>();
    // A miss is logged but not remembered, so the atlas added afterwards is searched.
    EXPECT_FALSE(lookup.GetSprite("dot"));
    lookup.atlases = {{"shapes", {"ring", "dot"}}};
    EXPECT_TRUE(lookup.GetSprite("dot"));
    EXPECT_EQ(Logged("<color=red> CANNOT FIND SPRITE: dot</color>"), 1);
}

struct Tuning final : SingletonScriptableBase<Tuning> {
    // Doubling makes it visible which path ran: the shared instance calls this, the plain loader
    // does not.
    void OnInitialize() override { speed *= 2; }
    std::string GetPathUnderResourcesFolder() const override { return "tuning"; }
    friend void from_json(const nlohmann::ordered_json& json, Tuning& tuning) { tuning.speed = json.at("speed"); }

    int speed = 1;
};

TEST(DataAssets, FallBackUntilTheirResourceIsReadable) {
    const JsonTextAssetLoader<Tuning> loader("tuning", {});
    Tuning loaded;
    loaded.speed = 0;
    // A missing resource gives no instance, and that result is not final: Instance succeeds
    // further down once the file is readable.
    EXPECT_FALSE(loader.TryLoad(loaded) || Tuning::Instance());

    ColoredDebug::SetEnablePrefix(true);
    test::PutResource("tuning", "{oops");
    EXPECT_FALSE(loader.TryLoad(loaded));
    // A failed load still overwrites the target, replacing its 0 with the default of 1.
    EXPECT_EQ(loaded.speed, 1);
    EXPECT_EQ(Logged("<color=#D77265>#####################</color>") + Logged("실패했습니다. {oops</color>"), 2);

    test::PutResource("tuning", R"({"speed": 4})");
    EXPECT_TRUE(loader.TryLoad(loaded) && loaded.speed == 4);
    // The file's 4 is doubled once. Asking again returns the same object, so it is not doubled a
    // second time.
    EXPECT_EQ(Tuning::Instance()->speed, 8);
    EXPECT_EQ(Tuning::Instance(), Tuning::Instance());
}

}  // namespace
