/*
 * Tests the display around the board in its pop and classic forms, which share the PlayHud
 * interface and therefore the same helpers. A test marks tiles as a drag would, reports success or
 * failure to the display, runs some frames and looks at what is visible. Effects come from a pool,
 * so an empty list of used items means that they have finished. The last tests resize the window
 * and measure where buttons and titles end up.
 */
#include "../board/board_fixture.h"
#include "data/wallet/marrowby_instance.h"
#include "data/wallet/wallet.h"
#include "engine/loop/application.h"
#include "play/classic/in_game_ui_view.h"
#include "play/effects/effects_view.h"
#include "play/effects/feedback_effects.h"
#include "play/effects/flying_letters.h"
#include "play/marking/marking_view.h"
#include "play/pop/in_game_ui_view.h"
#include "style/frames.h"
#include "ui/coins/coin_counter.h"

using GameUtility::MODE;

namespace {

// The constructor registers the templates, prepares the wallet and loads a 6 by 6 board before a
// test can add a display, since Start reads the size of the board.
class Hud : public BoardFixture {
protected:
    Hud() {
        RegisterMarkingTemplate();
        RegisterEffectTemplates();
        store.Initialize();
        Load(6);
    }

    PlayHud& Start(PlayHud& hud) {
        hud.Init(board.Size(), MODE::DEFAULT);
        // One frame lets the new display settle before a test looks at it.
        test::RunFrames();
        return hud;
    }
    PlayHud& Pop() { return Start(PopMode::AddHud(screen, {})); }
    PlayHud& Classic() { return Start(AddClassicHud(screen, {})); }

    // Selects on the board, then repeats the selection to the marking with its first and last
    // tile. The marking is left open: the caller decides whether it succeeds or fails.
    Tiles Mark(PlayHud& hud, Point from, Point to) {
        const Selection selection = Select(from, to);
        hud.marking->StartMarking(*selection.tiles.front(), Color::White(), Color::White());
        hud.marking->DragMarking(*selection.tiles.back(), selection.direction, selection.text);
        return selection.tiles;
    }

    MarrowbyInstance store;
};

TEST_F(Hud, ALineRestoredOnABoardOfNoSizeStillSpansItsWord) {
    MarkingLines& lines = *Pop().marking->lines;
    // The start animation is held at its beginning while the line is restored, and then completed
    // in one jump. A line measured once, at the board's size of that moment, would end up wrong.
    const Sequence start = board.PlayStartAnimation();
    lines.RecoveryMarkedKeyword(Select({1, 4}, {4, 1}).tiles, DIRECTION::NE, Color::White());
    start.Complete();

    const Sprite& bar = *lines.MarkedLines().at(0)->image;
    // Half the thickness of the line, in the sprite's own units. The bar hangs down from its
    // origin, so the centres of its round ends lie this far inside its top and its bottom.
    const float cap = MarkingLine::MIN_DISTANCE / 2 / MarkingLine::CAM_SIZE;
    EXPECT_LT(glm::distance(Vec2(bar.ToWorld({0, -cap})), Vec2(Tile(1, 4).Position())), 0.05f);
    EXPECT_LT(glm::distance(Vec2(bar.ToWorld({0, cap - bar.Size().y})), Vec2(Tile(4, 1).Position())), 0.05f);
    EXPECT_GT(bar.Position().z, Tile(1, 4).label->Position().z) << "under the letters";
}

TEST_F(Hud, TheIndicatorAndTheDescriptionTakeTurnsHoweverFastThePlayerIs) {
    PlayHud& hud = Pop();
    const MarkingDisplay& marking = *hud.marking;
    hud.PlayStartAnimation().After(0.1f);
    // The drag runs from C back to A, yet the marking word reads ABC. It also comes while the
    // start animation is still playing.
    hud.ProcessMarkingSuccess(Mark(hud, {2, 0}, {0, 0}), true, true);
    EXPECT_EQ(marking.GetMarkingWord(), "ABC");
    // With a description to show, a find starts no effect; the next test covers the other case.
    EXPECT_TRUE(KSPool::GetUsingItems<PlayEffect>().empty());

    // Long enough for the change to the description to be under way, so the new drag has to
    // interrupt it. One second later no leftover fade may have touched either text.
    test::RunFor(0.45f);
    Mark(hud, {0, 1}, {1, 1});
    test::RunFor(1);
    EXPECT_TRUE(marking.markingWordIndicator->IsActive());
    EXPECT_EQ(marking.markingWordIndicator->label->Alpha(), 1);
    EXPECT_EQ(marking.description->Alpha(), 0);

    hud.ProcessMarkingFail();
    test::RunFor(1);
    EXPECT_FALSE(marking.markingWordIndicator->IsActive());
    EXPECT_EQ(marking.description->Alpha(), 1);
    // The line of the find stays, and that of the failed attempt is gone.
    EXPECT_EQ(marking.lines->MarkedLines().size(), 1u);
}

TEST_F(Hud, WithoutADescriptionAFindIsPraisedAndItsWordStays) {
    PlayHud& hud = Classic();
    hud.ProcessMarkingSuccess(Mark(hud, {0, 0}, {2, 0}), true, false);
    EXPECT_EQ(KSPool::GetUsingItems<PraiseEffect>().size(), 1u);
    const auto words = KSPool::GetUsingItems<MarkingSuccessFeedbackEffect>();
    ASSERT_EQ(words.size(), 1u);
    const MarkingSuccessFeedbackEffect& word = *words.front()->Get<MarkingSuccessFeedbackEffect>();
    EXPECT_EQ(word.label->Text(), "ABC");
    test::RunFor(0.5f);
    // The word fades fast at first and rises as it goes.
    EXPECT_LT(word.label->Alpha(), 0.4f);
    EXPECT_GT(word.LocalPosition().y, 1);
    test::RunFor(0.7f);
    // After 1.2 seconds in total, both the praise and the word are back in the pool, while the
    // indicator remains at its normal size.
    EXPECT_TRUE(KSPool::GetUsingItems<PlayEffect>().empty());
    EXPECT_TRUE(hud.marking->markingWordIndicator->IsActive());
    EXPECT_EQ(hud.marking->markingWordIndicator->LocalScale(), Vec3(1));
}

TEST_F(Hud, FlightsCallBackUnlessTheGameEndsFirst) {
    PlayHud& hud = Classic();
    // The round that is called off comes first, so the second also shows that the same display
    // still works after EndGame.
    for (const bool isCalledOff : {true, false}) {
        int arrivals = 0;
        // Two flights start, one for the hidden word and one for a letter, and each adds one
        // arrival: 2 if they finish, 0 if the game ends first.
        hud.ProcessCollectHiddenWord(0.2f, Select({0, 0}, {2, 0}).tiles, false, [&] { ++arrivals; });
        FindHiddenLetterEffect::Create(Tile(0, 0), {}, board.Object()).Play({}, {0, 6, 0}, 0, [&](auto) {
            ++arrivals;
        });
        test::RunFor(0.5f);
        EXPECT_TRUE(hud.book->extraWordBookOpened->IsActive());
        if (isCalledOff) hud.EndGame();
        test::RunFor(2);
        EXPECT_EQ(arrivals, isCalledOff ? 0 : 2);
        // The flights refer to arrivals, which ends with this round, so none may still be in the
        // air here.
        EXPECT_TRUE(KSPool::GetUsingItems<PlayEffect>().empty());
        EXPECT_TRUE(hud.book->extraWordBookClosed->IsActive());
    }
}

TEST_F(Hud, OnlyTheFifthMissInARowAsksForAHint) {
    PlayHud& hud = Pop();
    // Returns whether a hint is due after the given number of misses.
    const auto miss = [&](int times) {
        for (int i = 0; i < times; ++i) hud.ProcessMarkingFail();
        return hud.proposer.IsDue();
    };
    miss(4);
    hud.ProcessMarkingSuccess(Mark(hud, {0, 0}, {2, 0}), false, false);
    // Eight misses so far, but the success in between started the count again, so this is just the
    // fourth.
    EXPECT_FALSE(miss(4));
    EXPECT_TRUE(miss(1));
    hud.ProposeUseHint();
    EXPECT_FALSE(hud.proposer.IsDue());
}

TEST_F(Hud, AnItemButtonShowsOneOffer) {
    ItemButton& hint = *Pop().hint;
    // Lists the offers that are visible. Comparing the whole list proves both that the right one
    // shows and that the other three are hidden.
    const auto shown = [&] {
        std::vector<Handle<SceneObject>> offers{hint.priceRoot, hint.countRoot, hint.rewardVideoMark, hint.lock};
        std::erase_if(offers, [](const auto& offer) { return !offer->IsActive(); });
        return offers;
    };
    EXPECT_EQ(shown(), std::vector{hint.priceRoot});
    Wallet::Gain(ItemId::kHint, 2, "test");
    hint.Refresh();
    EXPECT_EQ(shown(), std::vector{hint.countRoot});
    EXPECT_EQ(hint.countLabel->Text(), "2");
    // The settings add up: the two hints are still owned when the video mark replaces the count,
    // and the mark is still set when the lock replaces it.
    hint.SetRewardVideoMark(true);
    EXPECT_EQ(shown(), std::vector{hint.rewardVideoMark});
    hint.SetLocked(true);
    EXPECT_EQ(shown(), std::vector{hint.lock});
}

TEST_F(Hud, ButtonsLieBetweenBoardAndBannerAndReportThatPlaceWhileOut) {
    PlayHud& hud = Pop();
    // The design shape, then a taller and a wider window, because the room between board and
    // banner changes with the shape.
    for (const Point window : {Point(540, 960), {540, 1260}, {720, 960}}) {
        Display::Resize(window.x, window.y);
        hud.SetButtonIn();
        test::RunFrames(2);
        const Rect resting = hud.hint->Bounds();
        EXPECT_GT(resting.min.y, Camera::Of(hud)->View().min.y + style::kBannerHeight);
        // The board's position is its centre, so half a side below it is the lower edge.
        EXPECT_LT(resting.max.y, board.Position().y - PlayLayout::kBoardSide / 2);
        hud.SetButtonOut();
        // The buttons have been sent out, but the reported height must still be the resting one,
        // which was measured before.
        EXPECT_NEAR(hud.HintButtonPosition().y, resting.Center().y, 1e-3);
    }
}

TEST_F(Hud, ATitleComesNoNearerTheCoinsOnScreenThanALongOneAtTheDesignSize) {
    const TopBar& bar = *Pop().topBar;
    // Returns the gap between title and coins in screen pixels, and the height of the title as
    // drawn. World units would not do, because the windows show them at different scales.
    const auto measure = [&](Point window, const std::string& title) {
        Display::Resize(window.x, window.y);
        bar.levelInfoLabel->SetText(title);
        test::RunFrames(2);
        const Camera& camera = *Camera::Of(bar);
        // Starts at the right edge of the view and moves left to the leftmost sprite of the coin
        // counter.
        float coins = camera.View().max.x;
        for (const Sprite* sprite : bar.coinCounter->Object().GetAllInChildren<Sprite>())
            coins = std::min(coins, sprite->WorldBounds().min.x);
        const float end = bar.levelInfoLabel->WorldBounds().max.x;
        return std::pair(camera.WorldToScreen(Vec3(coins, 0, 0)).x - camera.WorldToScreen(Vec3(end, 0, 0)).x,
                         bar.levelInfoLabel->RenderedHeight());
    };
    // It fills the room that the bar gives a title.
    const float designGap = measure({540, 960}, "The longest title of them all").first;
    // The longest title at the design size sets the smallest gap allowed; the other titles and
    // windows may leave more, with 0.1 pixel for rounding.
    for (const std::string title : {"Bonus Challenge", "SNOWFALL-12", "The longest title of them all"})
        for (const Point window : {Point(412, 960), {450, 1050}, {540, 960}, {720, 960}, {1600, 900}})
            EXPECT_GE(measure(window, title).first, designGap - 0.1f) << title << " " << window.x;
    // One that fits keeps its size.
    EXPECT_EQ(measure({412, 960}, "MEADOW-5").second, measure({540, 960}, "MEADOW-5").second);
}

}  // namespace
