/*
 * Drives the kit's widgets the way a player or the passing of time would: presses and drags on
 * stage objects, a test clock moved forward, and values stored in Prefs. Components whose fields
 * matter at set-up are filled inside a Building scope, and the results are read after that scope
 * ends or after some frames. ThreePages supplies a ready horizontal scroll view to the tests that
 * need one.
 */
#include <gtest/gtest.h>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/io/prefs.h"
#include "engine/time/clock.h"
#include "modules/kit/audio_observer.h"
#include "modules/kit/color_button.h"
#include "modules/kit/daily_reward.h"
#include "modules/kit/gui_anchor2.h"
#include "modules/kit/incremental_update.h"
#include "modules/kit/ks_tool.h"
#include "modules/kit/ms_random.h"
#include "modules/kit/render_texture_camera.h"
#include "modules/kit/scroll_view.h"
#include "modules/kit/stretcher.h"
#include "support/frames.h"

namespace {

using namespace test;

// Moves the test clock on from its present time, so successive calls add up.
void SkipHours(double hours) { Clock::Set(Clock::Now().AddSeconds(hours * 3600)); }

TEST(AudioObserver, FollowsTheRateAndTheSwitchOfItsKind) {
    auto& music = Stage().Add<AudioSource>();
    music.SetVolume(0.8f);
    // The false marks the source as music: switching sound effects off below leaves it audible,
    // and only the BGM switch silences it.
    music.Object().Add<AudioObserver>(false);
    AudioObserver::SetVolume(0.5f);
    AudioObserver::SetSFX(false);
    // The observer multiplies the source's own volume by the shared rate: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(music.Volume(), 0.4f);
    AudioObserver::SetBGM(false);
    EXPECT_EQ(music.Volume(), 0);
}

TEST(AudioObserver, AButtonKeepsItsFirstSoundAndPlaysItWhenClicked) {
    TouchItem& button = TouchItem::AddTo(Stage().AddChild("button"), {2, 2});
    const SoundClip* first = SoundClip::Find("10_level_clear");
    ButtonExtensionsForAudioObserver::RegisterAudioObserver(button, first);
    // A second registration on the same button must not replace the clip, nor put another sound on
    // top of it.
    ButtonExtensionsForAudioObserver::RegisterAudioObserver(button, SoundClip::Find("11_package_clear"));
    Tap(button);
    const auto& source = *button.Object().Get<AudioSource>();
    EXPECT_TRUE(source.voice.IsPlaying() && source.voice.CurrentClip() == first && source.Volume() == 1);
}

TEST(ColorButton, TintsWhilePressedAndGoesBackToTheLabelsColour) {
    const Color red = Color::Hex(0xFF0000), ink = Color::Hex(0x26335C);
    SceneObject& object = Stage().AddChild("button");
    const auto& sprite = object.Add<Sprite>("dot");
    object.Add<Label>("A").SetColor(ink);
    {
        // The fields have to be in place when the component sets itself up, since that is when it
        // can take over the original colour.
        const Building building;
        auto& tint = object.Add<ColorButton>();
        tint.button = TouchItem::AddTo(object, {2, 2});
        tint.targetObject = object;
        tint.downColor = red;
        // The colour to return to is taken from the label on the object, not from the sprite, so
        // the sprite ends up in ink after the release.
        tint.upColorOriginal = true;
    }
    RunFrames();
    Press({0, 0});
    EXPECT_EQ(sprite.GetColor(), red);
    Release();
    EXPECT_EQ(sprite.GetColor(), ink);
}

TEST(KitDailyReward, MissedDaysAreLostUnlessProgressiveAndTheRowEndsOrRepeats) {
    using namespace Kestrova::DailyReward;
    EXPECT_EQ(GetRewardDay(), 1);
    MarkTodayReward();
    SkipHours(13);
    // 13 hours are too few under the default time type, but they carry the clock from noon past
    // midnight, which is enough for DAY_1.
    EXPECT_FALSE(IsRewardDay());
    timeType = TIME_TYPE::DAY_1;
    EXPECT_TRUE(IsRewardDay());

    SkipHours(3 * 24);
    // The mark is now 3 days and 13 hours old. Without progression the missed days pass by and the
    // row stands at 4; with it, the next day is simply the one after the last collected, 2.
    EXPECT_EQ(GetRewardDay(), 4);
    isProgressive = true;
    EXPECT_EQ(GetRewardDay(), 2);
    limit = 1;
    // Day 2 lies beyond a limit of 1, so the row is over. With repeating on it starts again at 1,
    // and the new round no longer counts day 1 as received.
    EXPECT_EQ(GetRewardDay(), kNoDayLeft);
    isRepeatDailyReward = true;
    EXPECT_EQ(GetRewardDay(), 1);
    EXPECT_FALSE(HasRecivedReward(1));
}

TEST(IncrementalUpdate, AFreshInstallHasItAtOnceAndAnOlderOneOnItsDay) {
    Prefs::SetString("installed", "2026-03-10 01:00:00");
    // With one more day than the user's index, the index itself becomes the number of days to
    // wait. An index of 5 gives 6 days, and the update opens on the fifth day after the first
    // question.
    const int days = KSCommon::KSTool::GetUniqueIndex(0) + 1;
    // The install date is the clock's present day, so a new user has nothing to wait for.
    EXPECT_TRUE(IncrementalUpdate::IsActive("fresh", days));

    Prefs::SetString("installed", "2026-03-01 01:00:00");
    // An index of 0 would open the update at once and make the checks below meaningless.
    ASSERT_GT(days, 1);
    EXPECT_FALSE(IncrementalUpdate::IsActive("staged", days));
    // This stops one day short of the user's turn; the 24 hours that follow reach it.
    SkipHours((days - 2) * 24);
    EXPECT_FALSE(IncrementalUpdate::IsActive("staged", days));
    SkipHours(24);
    EXPECT_TRUE(IncrementalUpdate::IsActive("staged", days));
}

TEST(MSRandom, GivesItsKnownStreamWithinTheLimits) {
    // Only the low 32 bits of the seed matter, so this one acts like a seed of 0.
    Kestrova::MSRandom random(int64_t{1} << 40);
    EXPECT_EQ(random.Next(), 38);
    // An empty range adds the raw draw to the lower bound instead of returning the bound. The
    // draws that follow are 21238 and 2437, which give 21238 % 1000 = 238 and 10 + 2437 % 10 = 17.
    EXPECT_EQ(random.Next(7, 7), 7 + 7719);
    EXPECT_EQ(random.Next(1000), 238);
    EXPECT_EQ(random.Next(10, 20), 17);
}

TEST(RenderTextureCamera, DrawsOnlyOnDemand) {
    SceneObject& stage = Stage();
    stage.AddChild("patch").Add<Sprite>("white", Vec2(4, 4), Color::Hex(0xFF0000));
    auto& camera = stage.Find("cam")->Add<RenderTextureCamera>();
    // Adding the component takes the stage's camera off the list of active ones, so it draws only
    // when a texture is requested.
    EXPECT_TRUE(Camera::All().empty());
    camera.Clear();
    const auto texture = camera.BuildTexture2D();
    EXPECT_EQ(texture->Pixels().Pixel(128, 128), Color::Hex(0xFF0000));
    // The corner lies outside the 4x4 patch and must stay transparent.
    EXPECT_EQ(texture->Pixels().Pixel(255, 255).a, 0);
}

TEST(GUIAnchor2, AdaptsALayoutForTwoByThreeToANarrowerView) {
    using enum GUIAnchor2::eScaleType;
    // The view is 11.25 by 20 and a 2:3 layout of that height is 40/3 wide, a ratio of 27/32. A
    // left anchor moves in by half the lost width, 25/24. A bottom anchor moves down by half the
    // height gained when the width is kept, (20 * 32/27 - 20) / 2 = 50/27. Anchoring both opposite
    // sides scales the coordinate instead: 2 * 27/32 = 27/16 and -4 * 32/27 = -128/27.
    const struct {
        GUIAnchor2::Anchor anchor;
        GUIAnchor2::eScaleType scale;
        Vec2 position, size;
    } cases[] = {{{.bottom = true}, NONE, {2, -4 - 50.f / 27}, {1, 1}},
                 {{.left = true}, HORIZON, {2 + 25.f / 24, -4}, {27.f / 32, 1}},
                 {{.left = true, .right = true}, ALL, {27.f / 16, -4}, {27.f / 32, 27.f / 32}},
                 {{.right = true, .top = true, .bottom = true}, ORTH_HORIZON, {2, -128.f / 27}, {1, 32.f / 27}}};
    SceneObject& stage = Stage();
    for (const auto& c : cases) {
        SceneObject& object = stage.AddChild("thing", {2, -4});
        {
            const Building building;
            auto& anchor = object.Add<GUIAnchor2>();
            anchor.anchor = c.anchor;
            anchor.scale = c.scale;
        }
        // The set-up has already run when the Building scope closes, so no frame is needed. The
        // message gives the index of the failing case.
        EXPECT_LT(glm::distance(Vec2(object.Position()), c.position), 1e-4) << &c - cases;
        EXPECT_LT(glm::distance(Vec2(object.LocalScale()), c.size), 1e-4) << &c - cases;
    }
}

TEST(Stretcher, ResizesASlicedSpriteAndScalesAnyOther) {
    SceneObject& stage = Stage();
    auto& sliced = stage.AddChild("sliced").Add<Sprite>("round_20", Vec2(2, 1));
    sliced.Object().Add<Stretcher>().side = STRETCH_SIDE::HORIZONTAL;
    auto& tall = stage.AddChild("tall").Add<Sprite>("round_20", Vec2(2, 1));
    tall.Object().Add<Stretcher>().side = STRETCH_SIDE::VIRTICAL;
    auto& plain = stage.AddChild("plain").Add<Sprite>("dot");
    plain.Object().Add<Stretcher>().side = STRETCH_SIDE::HORIZONTAL;
    RunFrames();
    // A horizontal stretch keeps the 2:1 shape, so a width of 11.25 brings a height of 5.625. The
    // vertical one below changes the height alone and leaves the width at 2.
    EXPECT_EQ(sliced.Size(), Vec2(11.25f, 5.625f));
    EXPECT_EQ(tall.Size(), Vec2(2, 20));
    // A sprite that is not sliced is scaled, so its bounds in the world are measured here; it
    // covers the whole view, not just the width.
    EXPECT_EQ(plain.WorldBounds().Size(), Camera::kDesignSize);
}

// Builds a row of three pages 4 units apart inside an 11 by 8 touch area. The end counter
// subscribes only after the first frame, so nothing sent during set-up is counted.
struct ThreePages : testing::Test {
    ThreePages() {
        {
            const Building building;
            SceneObject& object = Stage().AddChild("view");
            object.Add<BoxCollider>(Vec2(11, 8));
            view = object.Add<ScrollView>();
            view->itemRoot = object.AddChild("root");
            for (const float x : {0, 4, 8}) view->items.emplace_back(view->itemRoot->AddChild("page", {x, 0}));
        }
        RunFrames();
        view->onScrollEnd.Subscribe(*view, [this](ScrollView&) { ++ends; });
    }

    // The root moves left as the pages advance, so the sign is turned to make progress positive.
    float Scrolled() const { return -view->itemRoot->LocalPosition().x; }

    Handle<ScrollView> view;
    int ends = 0;
};

TEST_F(ThreePages, ADragGoesOnOnlyBeyondAQuarterOfTheWay) {
    const struct {
        float drag;
        int page;
    } steps[] = {{-0.9f, 0}, {2, 0}, {-1.2f, 1}, {1.2f, 0}, {-5.6f, 2}, {-2, 2}};
    for (const auto& step : steps) {
        Drag({2, 0}, {2 + step.drag, 0}, 30);
        // Gives the page time to glide to rest before the position is compared.
        RunFor(2);
        EXPECT_EQ(view->GetScrollIndex(), step.page) << step.drag;
        EXPECT_NEAR(Scrolled(), 4 * step.page, 1e-4) << step.drag;
    }
}

TEST(ScrollView, AColumnIgnoresAMoveBeforeItsSetUpAndTellsItsTarget) {
    struct Target : Component {
        Target() {
            OnMessage("End", [this] { ++ends; });
        }
        int ends = 0;
    };
    SceneObject& object = Stage().AddChild("view");
    const auto& target = object.Add<Target>();
    Handle<ScrollView> view;
    {
        const Building building;
        object.Add<BoxCollider>(Vec2(11, 8));
        view = object.Add<ScrollView>();
        view->itemRoot = object.AddChild("root");
        for (const float y : {0, -4}) view->items.emplace_back(view->itemRoot->AddChild("page", {0, y}));
        // The message is sent by name to this object, where Target listens for it.
        view->targetObject = object;
        view->messageScrollEnd = "End";
        // This comes before the view has set itself up and must have no effect: the root is still
        // at 0 after the next frames.
        view->SetScrollIndex(1, 0);
    }
    RunFrames();
    EXPECT_EQ(view->itemRoot->LocalPosition().y, 0);

    Drag({0, -1}, {0, 1});
    RunFor(2);
    EXPECT_NEAR(view->itemRoot->LocalPosition().y, 5, 1e-4);
    EXPECT_EQ(target.ends, 2);
}

TEST_F(ThreePages, IgnoresAPressFromOutsideAndKeepsIndicesInRange) {
    // The press at y = 6 is above the collider, which reaches only to 4, so the drag must not take
    // hold even though it ends inside.
    Drag({4, 6}, {-3, 0});
    view->SetScrollIndex(-1, 0);
    EXPECT_TRUE(Scrolled() == 0 && ends == 0);
    // An index beyond the end is held at the last page, 2 * 4 = 8. With a duration of 0 the move
    // and its end event happen within the call, whereas the -1 above changed nothing and sent no
    // event.
    view->SetScrollIndex(9, 0);
    EXPECT_TRUE(Scrolled() == 8 && ends == 1);
}

}  // namespace
