/*
 * Drives the scene director through screens, popups, overlays, ads and reward videos and checks
 * the order in which their handlers are called. The handlers and touch areas append notes such as
 * "A.leave" to one shared list, and Heard joins the list and empties it, so an expectation covers
 * only what happened since the last reading. Settle runs time on for long enough to finish a
 * transition and then reads the list. Tests therefore call it, or Heard, between steps, and a
 * reading whose result is dropped serves to clear the list.
 */
#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "engine/draw/capture.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/templates.h"
#include "style/frames.h"
#include "support/ads.h"
#include "support/frames.h"
#include "ui/director/lookups.h"
#include "ui/director/scene_graph.h"
#include "ui/director/scene_member.h"
#include "ui/director/widget_factory.h"
#include "ui/motion/popup_animation.h"
#include "ui/templates.h"
#include "ui/video/reward_video_handler.h"

using namespace test;

// The factory test at the end expects this handler to be found under "widgets/Badge", its name
// without "Handler".
struct BadgeHandler final : Component {};

namespace {

std::vector<std::string> heard;

void Note(const Placed& member, const std::string& what) { heard.push_back(member.ObjectName() + "." + what); }
std::string Heard() { return Strings::Join(std::exchange(heard, {}), " "); }

// A failed assert is logged with underscores for blanks.
int Asserted(std::string_view text) { return Logged(Strings::Replace(text, " ", "_")); }

// "enter+" marks a parameter that is not a scene object's handle, such as the 7 passed to B. A
// change without a parameter, or a return by Back, is noted as plain "enter".
struct TestScreen final : ScreenHandler {
    void OnEnterScene(const Param& param) override {
        Note(*this, param.As<Handle<SceneObject>>() ? "enter" : "enter+");
    }
    void OnDidEnterScene() override { Note(*this, "entered"); }
    void OnWillLeaveScene() override { Note(*this, "leave"); }
    void OnLeaveScene() override { Note(*this, "left"); }
    void OnEscape() override { Note(*this, "escape"); }
};

// Answers the back key by closing itself with the outcome "back", so a test can tell the key from
// a close of its own.
struct TestPopup final : PopupHandler {
    void OnEnterPopup(const Param&) override { Note(*this, "enter"); }
    void OnLeavePopup() override { Note(*this, "left"); }
    void OnEscape() override { Close("back"); }
};

struct TestOverlay final : OverlayHandler {};

// Two white screens that can be tapped anywhere and three popups that can be tapped only on a
// panel of 2 by 2 units. A tap in the middle thus names whoever is on top, and a tap beside the
// panel shows whether the screen below is shielded. The constructor ends on screen A with the
// notes of its entry already cleared.
struct Director : testing::Test {
    Director() {
        for (const char* name : {"A", "B"}) {
            SceneObject& screen = AddScreen<TestScreen>(name).Object();
            screen.Add<Veil>(Color::White());
            style::MakeTouchable(screen, {200, 200}, [&screen] { Note(screen, "tap"); });
        }
        for (const char* name : {"P", "Q", "R"}) {
            SceneObject& popup = AddDialogPopup<TestPopup>(name).Object();
            style::MakeTouchable(style::AddDialog(popup, {.dims = false}).panel, {2, 2},
                                 [&popup] { Note(popup, "tap"); });
        }
        AddOverlay<TestOverlay>("O");
        Scene::SetEnableAndroidEscapeEvent(true);
        Scene::ChangeTo("A");
        Settle();
    }

    static std::string Settle() {
        RunFor(1.5f);
        return Heard();
    }
    static std::string TapAt(Vec2 point = {0, 0}) {
        Tap(point);
        return Heard();
    }
    static Scene::PopupCallback NoteOutcome() {
        // The outcome must be empty or a string, because the result of As is dereferenced
        // unchecked.
        return [](const Param& outcome) { heard.push_back(outcome.IsNone() ? "none" : *outcome.As<std::string>()); };
    }
};

TEST_F(Director, ChangesScreensUnderTheLockAndComesBack) {
    EXPECT_TRUE(Prefs::HasKey("boottime"));
    Scene::ChangeTo("B", 7);
    EXPECT_EQ(Heard(), "A.leave");
    // While the change is under way neither a tap nor the back key reaches a screen, though A has
    // already been told that it will leave.
    EXPECT_EQ(TapAt(), "");
    PressBack();
    EXPECT_TRUE(Scene::IsSceneChanging());
    EXPECT_EQ(Settle(), "A.left B.enter+ B.entered");
    EXPECT_EQ(TapAt(), "B.tap");

    EXPECT_TRUE(Scene::Back());
    EXPECT_EQ(Settle(), "B.leave B.left A.enter A.entered");
    // A was the first screen, so after the return there is nothing left to go back to.
    EXPECT_FALSE(Scene::Back());
}

TEST_F(Director, UnknownNamesAreLoggedAndChangeNothing) {
    Scene::ChangeTo("X");
    Scene::ShowOverlay("X");
    Scene::SetTransitionName("X");
    EXPECT_FALSE(Scene::ShowPopup("X"));
    // Three different messages, each logged once. The sum alone is compared, so a failure does not
    // say which one is absent.
    EXPECT_EQ(Asserted("'X' scene not found.") + Asserted("'X' popup not found.") + Asserted("'X' overlay not found."),
              3);
    EXPECT_EQ(Scene::TransitionName(), "Fade");
    EXPECT_FALSE(Scene::IsSceneChanging());
    EXPECT_EQ(TapAt(), "A.tap");
}

TEST_F(Director, BackKeyActsOnceASecondAndPrefersThePopup) {
    PressBack();
    // The second press comes 0.6 seconds after the first, within the second in which the key is
    // spent, so A hears one escape only.
    RunFor(0.6f);
    PressBack();
    EXPECT_EQ(Settle(), "A.escape");
    Scene::ShowPopup("P", {}, NoteOutcome());
    Settle();
    PressBack();
    EXPECT_EQ(Settle(), "P.left back");

    // While a popup goes out, the one below is still under its curtain, and so is the key.
    Scene::ShowPopup("P", {}, NoteOutcome());
    Settle();
    Scene::ClosePopup("P", "done");
    PressBack();
    EXPECT_EQ(Settle(), "P.left done");
}

TEST_F(Director, OnlyTheTopPopupTakesInputInAnyWindow) {
    Scene::ShowOverlay("O");
    const float ground = Scene::TopOverlayCamera()->depth;
    Scene::ShowPopup("P");
    // A popup can be closed only once it has fully come in, and the refused call leaves it as it
    // was.
    EXPECT_FALSE(Scene::ClosePopup("P")) << "still coming in";
    Scene::ShowPopup("Q");
    EXPECT_FALSE(Scene::ShowPopup("P"));
    EXPECT_EQ(Asserted("'P' popup aleady shown."), 1);
    // Each of the two open popups lifts the popup camera by one above the overlay's.
    EXPECT_EQ(Scene::PopupCamera()->depth, ground + 2);
    Settle();
    EXPECT_EQ(TapAt(), "Q.tap");
    Display::Resize(1920, 960);
    // The wider window shows ground that lay outside the portrait one. A tap there misses the
    // panel of Q and must not fall through to what is below.
    EXPECT_EQ(TapAt({18, 0}), "");

    for (const char* uncovered : {"P.tap", "A.tap"}) {
        EXPECT_TRUE(Scene::ClosePopup("Q"));
        EXPECT_FALSE(Scene::ClosePopup("Q")) << "still going out";
        Settle();
        EXPECT_EQ(TapAt(), uncovered);
    }
}

TEST_F(Director, QueuedPopupWaitsForOneThatTheCallbackOpens) {
    // P's callback opens R while Q is still in the queue. Q has to wait until R has closed as
    // well, so the order is P, R, Q.
    Scene::QueuePopup("P", {}, [](const Param&) { Scene::ShowPopup("R"); });
    Scene::QueuePopup("Q", {}, NoteOutcome());
    const float depth = Scene::PopupCamera()->depth;
    EXPECT_EQ(Settle(), "P.enter");
    Scene::ClosePopup("P");
    EXPECT_EQ(Settle(), "P.left R.enter");
    // P is gone by the time R stands, so R takes its depth instead of stacking one higher.
    EXPECT_EQ(Scene::PopupCamera()->depth, depth);
    Scene::ClosePopup("R");
    EXPECT_EQ(Settle(), "R.left Q.enter");
    // Eight units above the middle is off the panel, and the screen below must stay silent while Q
    // is open.
    EXPECT_EQ(TapAt({0, 8}), "");
    Scene::ClosePopup("Q", "yes");
    EXPECT_EQ(Settle(), "Q.left yes");
    EXPECT_EQ(TapAt(), "A.tap");
}

TEST_F(Director, PopupShownDuringItsOwnHideComesBackAndClosesAgain) {
    Scene::ShowPopup("P");
    Settle();
    Scene::ClosePopup("P");
    // Five frames leave P in the midst of its hide. The new show is accepted, but the old life
    // ends first, hence "P.left" before "P.enter".
    RunFrames(5);
    EXPECT_TRUE(Scene::ShowPopup("P"));
    EXPECT_EQ(Settle(), "P.left P.enter");
    EXPECT_EQ(TapAt(), "P.tap");

    Scene::ClosePopup("P");
    // Starting the show animation kills the hide slide that the closing waits for. The closing
    // must go through nevertheless, or the screen would stay blocked.
    SceneObject::FindActive("P")->Get<PopupAnimation>()->AnimateShow();
    EXPECT_EQ(Settle(), "P.left") << "a killed slide releases its waiter";
    EXPECT_EQ(TapAt(), "A.tap");
}

TEST_F(Director, InterstitialsComeBeforePopupsAndBetweenScreens) {
    // The zones put an ad on the way out of A and another on the way into P.
    PutResource("InterstitialZone", R"([{"Name": "A", "When": "OUT"}, {"Name": "P", "When": "IN"}])");
    StartAds();
    Scene::ChangeTo("B");
    // Three frames suffice for the whole change, whose notes would otherwise take a fade to
    // arrive. The ad is still up afterwards, until the back key closes it.
    RunFrames(3);
    EXPECT_EQ(Heard(), "A.leave A.left B.enter B.entered");
    Settle();
    EXPECT_TRUE(SceneObject::FindActive("InterstitialAd"));
    PressBack();
    Settle();

    Scene::ShowPopup("P");
    // P is held back while the ad shows, so it has not entered and cannot be closed. Once the back
    // key has ended the ad, two frames are enough for P to enter and take a tap.
    EXPECT_EQ(Settle(), "");
    EXPECT_FALSE(Scene::ClosePopup("P"));
    PressBack();
    RunFrames(2);
    EXPECT_EQ(TapAt(), "P.enter P.tap");
}

TEST_F(Director, EverySpotlightClosesOverTheScreenAndOpensAgain) {
    RegisterUiTemplates();
    for (const char* name : {"Spotlight", "StarSpotlight", "HexagonSpotlight", "Custom"}) {
        Scene::SetTransitionName(name);
        Scene::ChangeTo("B");
        RunFor(0.4f);
        // Taken 0.4 seconds into the change: the middle of the 540 by 960 window still shows the
        // white veil, while the corner is already dark. After Settle the corner is white again.
        const Image closing = Capture::Window();
        EXPECT_EQ(closing.Pixel(270, 480), Color::White()) << name;
        EXPECT_LT(closing.Pixel(5, 5).r, 0.2f) << name;
        Settle();
        EXPECT_EQ(Capture::Window().Pixel(5, 5), Color::White()) << name;
    }
}

TEST_F(Director, EngineSceneChangeForgetsTheOldMembers) {
    EngineScenes::Register("Other", [] { AddScreen<TestScreen>("C"); });
    Scene::ShowPopup("P");
    Scene::QueuePopup("Q");
    Scene::ChangeEngineScene("Other", "C", {}, "PASS");
    // Both the popup that is open and the one still queued are reported when the engine scene
    // goes.
    EXPECT_EQ(Asserted("Deleted Queue Popup! Q") + Asserted("UnClosed Popup! P"), 2);
    RunFor(0.9f);
    EXPECT_NEAR(Scene::LoadingProgress(), 0.5f, 0.03f);
    ASSERT_TRUE(RunUntil([] { return !Scene::IsSceneChanging(); }));
    EXPECT_EQ(Heard(), "P.enter A.leave A.left C.enter C.entered");
    // P was registered in the old engine scene, so its name is unknown now. The last call runs
    // only if the first two are false.
    EXPECT_FALSE(Scene::IsPopupOpen() || Scene::IsPopupShowing() || Scene::ShowPopup("P"));
}

TEST_F(Director, BannerBlockerAndTypedMessages) {
    Scene::BlockBanner(Scene::SceneCamera());
    // The box spans -11 to -7 in height and so overlaps the blocked strip at the bottom. The strip
    // wins at pixel 70 and no longer at pixel 80.
    Scene::CurrentScene()->AddChild("control", {0, -9, -5}).Add<BoxCollider>(Vec2(4, 4));
    EXPECT_EQ(Raycast(Vec2(270, 70)), Scene::SceneCamera()->Object().Get<BoxCollider>());
    EXPECT_NE(Raycast(Vec2(270, 80)), Scene::SceneCamera()->Object().Get<BoxCollider>());
    // No popup is open, so a message for popups finds no receiver and returns false. The same
    // message for game scenes reaches A.
    EXPECT_FALSE(Scene::SendMessage<IPopupWnd>("OnEscape"));
    EXPECT_TRUE(Scene::SendMessage<IGameScene>("OnEscape"));
    EXPECT_EQ(Heard(), "A.escape");
}

TEST_F(Director, EveryVideoAttemptEndsInOneReportARecheckAndTheBackKeyGivenBack) {
    using Fail = RewardVideoHandler::FAIL_TYPE;
    auto& video = Scene::CurrentScene()->Add<RewardVideoHandler>("zone");
    std::optional<Fail> failure;
    bool isOffered = false, isReported = false;
    video.OnChangeActiveCallback.Subscribe(video, [&](bool isOn) { isOffered = isOn; });
    video.OnShowVideoFailCallback.Subscribe(video, [&](Fail type) {
        failure = type;
        isReported = true;
    });
    // On success the handler leaves the recheck to its listener, so the test calls it here. It
    // brings the offer back later.
    video.OnShowVideoSuccessCallback.Subscribe(video, [&](Action recheck) {
        isReported = true;
        recheck();
    });
    StartAds(AdManagerMode::Video, 1024);

    // The ad's own back key is kept out of this: each video here closes by itself.
    const struct {
        bool isOnline, isAllowed;
        const char *load, *show;
        std::optional<Fail> expected;
    } cases[] = {{false, true, "fill", "complete", Fail::CONNECT_FAIL},
                 {true, false, "fill", "complete", Fail::NOT_AVAILABLE},
                 {true, true, "fill", "cancel", Fail::SHOW_VIDEO_FAIL},
                 {true, true, "fill", "fail", Fail::SHOW_VIDEO_FAIL},
                 {true, true, "never", "complete", Fail::SHOW_VIDEO_FAIL},
                 {true, true, "fill", "lost", std::nullopt},
                 {true, true, "fill", "complete", std::nullopt}};
    // In each case the back key is pressed during the attempt. If the video is under way, A hears
    // nothing; if the attempt is refused for lack of a connection or of permission, A hears the
    // escape.
    for (const auto& c : cases) {
        using enum Application::Reachability;
        Application::OverrideReachability(c.isOnline ? Carrier : None);
        video.IsAllowVideoAds = [&] { return c.isAllowed; };
        device::Script::Always("ads.loadRewarded", c.load);
        device::Script::Always("ads.show", c.show);
        // An empty failure also stands for success, so isReported is what proves that an answer
        // has come.
        failure.reset();
        isReported = false;
        video.ShowVideoAds();
        PressBack();
        const bool isUnderWay = c.isOnline && c.isAllowed;
        EXPECT_EQ(Heard(), isUnderWay ? "" : "A.escape") << c.load << " " << c.show;
        ASSERT_TRUE(RunUntil([&] { return isReported; }, 5)) << c.load << " " << c.show;
        EXPECT_EQ(failure, c.expected) << c.show;
        EXPECT_FALSE(isOffered);
        if (isUnderWay) {
            // The key must work again as soon as the report is out, without waiting for the
            // recheck.
            PressBack();
            EXPECT_EQ(Heard(), "A.escape") << c.load << " " << c.show;
        }
        // The offer returns within 1.6 seconds of the report, but only where the device was online
        // and videos were allowed.
        RunFor(1.6f);
        EXPECT_EQ(isOffered, isUnderWay);
        // The key acts once a second.
        RunFor(1);
    }
    EXPECT_EQ(Asserted("'NoVideoPopup' popup not found."), 1);

    video.ShowVideoAdsWithGuidePopup("P", {});
    Settle();
    // The guide's outcome decides: false ends the attempt as cancelled by the user, and true would
    // start the video.
    Scene::ClosePopup("P", false);
    Settle();
    EXPECT_EQ(failure, Fail::USER_CANCEL);

    // An owner that has moved on hears nothing more of the attempt: neither of the video under way nor of one that
    // its guide would start, and nothing offers the video again by itself.
    device::Script::Always("ads.show", "cancel");
    failure.reset();
    video.ShowVideoAds();
    video.ForgetVideoUnderWay();
    RunFor(3);
    video.ShowVideoAdsWithGuidePopup("P", {});
    Settle();
    video.ForgetVideoUnderWay();
    Scene::ClosePopup("P", true);
    RunFor(3);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_FALSE(isOffered);

    // Forgotten, a video that is still loading leaves the back key to the screen at once.
    EXPECT_EQ(Heard(), "P.left");
    // A load that never answers keeps the attempt in its loading stage, where forgetting it has to
    // free the key by itself.
    device::Script::Always("ads.loadRewarded", "never");
    video.ShowVideoAds();
    video.ForgetVideoUnderWay();
    PressBack();
    EXPECT_EQ(Heard(), "A.escape");
    RunFor(4);
    EXPECT_EQ(failure, std::nullopt);
}

TEST(WidgetFactory, FindsTheTemplateByTheHandlersName) {
    // Without a template under that name the result is null, not an exception.
    EXPECT_EQ(Widget::Create<BadgeHandler>(), nullptr);
    Templates::Register("widgets/Badge", [](SceneObject& root) { root.Add<BadgeHandler>(); });
    EXPECT_NE(Widget::Create<BadgeHandler>(), nullptr);
}

TEST(SceneGraph, ReadsItsResourceAnewAndSaysWhereItIsMalformed) {
    EXPECT_FALSE(KSCommon::SceneGraph::Get());
    PutResource("SceneGraph", R"({"uScenes": [{"name": "Play", "popups": ["P", "Q"]}]})");
    EXPECT_EQ(KSCommon::SceneGraph::Get().value().uScenes.at(0).popups.at(1), "Q");
    // The question mark is the third character of the second line, which is the position that the
    // log must name. The result is empty, as it is for an absent resource.
    PutResource("SceneGraph", "{\n  ?");
    EXPECT_FALSE(KSCommon::SceneGraph::Get());
    EXPECT_EQ(Logged("on Line:2  Col:3"), 1);
}

}  // namespace
