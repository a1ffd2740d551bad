/*
 * Builds the mission's screen in code: scenery, HUD, keyword card, letter window and tutorial
 * layer. Each helper creates its objects, fills in the handles its component works with and
 * returns the component, and BuildHolidayPlayScene joins them to the game. Positions are mostly
 * local to a parent, so a change to a parent's offset has to be matched in the constants that
 * animate its children.
 */
#include "engine/scene/clip.h"
#include "holiday/holiday_views.h"
#include "holiday/missions/level_generator.h"
#include "holiday/play/game_manager.h"
#include "play/hud/hud_view.h"
#include "play/marking/marking_view.h"
#include "play/tutorial/tutorial_view.h"
#include "play/words/keyword_board_view.h"
#include "style/calm_scenery.h"
#include "style/kit.h"
#include "ui/director/scene_member.h"

namespace HolidayMode {
namespace {

// The window shows the first row from the start, and has just lost the last one at the game over.
const Vec2 kWindowSize{10, 11.3f};
constexpr float kWindowY = -0.15f;
constexpr float kBoardInWindowY = 0.75f;
// In front of the letters.
constexpr float kOverLettersZ = -17;

constexpr float kProgressY = 6.4f;
constexpr float kKeywordsY = -7.3f;

constexpr TutorialPageText kTutorialPages[] = {
    {TutorialManager::kPage, "icon_calendar", "Daily Mission",
     "The letters keep <b>rising</b>.\nFind the words before they go!"},
};

LetterBoard& AddLetterBoard(SceneObject& screen) {
    SceneObject& card = style::AddCard(screen, {0, kWindowY}, kWindowSize).Object();
    auto& board = card.AddChild("letterBoard", {0, kBoardInWindowY}).Add<LetterBoard>();
    // In the board's own space, which lies 0.75 above the card's centre, so the window is centred
    // at -0.75. Before the slight shrinking it reaches from -6.4 to 4.9 in height.
    const Rect window = Rect::Around({0, -kBoardInWindowY}, kWindowSize).Grown(-0.1f);
    board.Object().Add<Clip>(window);
    board.lettersRoot = board.Object().AddChild("letters");

    // A strip of paper colour hangs from the window's top edge and turns transparent downwards, so
    // letters fade as they leave. The letters lie at depth -11, behind it.
    Sprite& haze = style::AddSprite(board.Object(), "white", {0, window.max.y + 0.02f, kOverLettersZ},
                                    {window.Width() - 0.6f, 0.6f}, style::kPaper);
    haze.pivot = Pivot::Top;
    haze.bottomTint = Color::White().WithAlpha(0);
    return board;
}

KeywordBoard& AddKeywordCard(SceneObject& screen) {
    // The parent makes up for the slide's local height: -7.3 less -5.9 is -1.4, and the card at
    // -5.9 within it shows at -7.3. The slide can then use the board's own constants.
    SceneObject& place = screen.AddChild("keywords", {0, kKeywordsY - KeywordBoard::LOCAL_POS_Y});
    SceneObject& card = style::AddCard(place, {0, KeywordBoard::LOCAL_POS_Y}, {kWindowSize.x, 2.6f}).Object();
    auto& board = card.Add<KeywordBoard>();
    board.slide = card.Add<Slide>(Slide::Axis::Y, KeywordBoard::LOCAL_POS_Y, KeywordBoard::kOutY);
    board.keywordPool = card.Add<KeywordPage>();
    // The pool holds as many places as the last generator setting asks for. A level with more
    // words loses the extra ones when it is loaded.
    for (int left = LevelGenerator::configs.back().keywordCount(); left > 0; --left) {
        auto& keyword = card.AddChild("keyword").Add<Keyword>();
        keyword.openEffect = AddOpenEffect(keyword.Object());
        keyword.label = AddWordLabel(keyword.Object());
        board.keywordPool->keywords.emplace_back(keyword);
    }
    return board;
}

GiftBox& AddGiftBox(SceneObject& bar) {
    SceneObject& root = bar.AddChild("giftBox");
    auto& box = root.Add<GiftBox>();
    // Both places are local to the bar, so the box travels and shrinks with it when the bar moves
    // to the result.
    box.restingPlace = {4, 0.2f, -1};
    box.restingScale = 0.44f;
    box.openingPlace = {0, 2.75f, -1};
    box.openingScale = 1.2f;

    box.flareEffect = root.AddChild("flare", {0, 0, 3});
    style::AddRays(*box.flareEffect, {}, 15);
    style::AddTwinkles(*box.flareEffect, {0, 0.4f, -4}, {4.5f, 3});
    // Not handed to the box, so the opening leaves this shine alone, unlike backGlow.
    style::AddGlow(root, {0, 0, 2}, 6, style::kGold.WithAlpha(0.55f)).Object().SetName("giftBoxShine");
    box.backGlow = style::AddGlow(root, {}, 3.5f);
    box.closeGiftBox = style::AddSprite(root, "hm_gift_closed");
    box.openGiftBox = style::AddSprite(root, "hm_gift_open");
    return box;
}

void AddCountIn(InGameUiManager& hud) {
    SceneObject& root = hud.Object().AddChild("countIn", {0, 1, kOverLettersZ});
    hud.countAndStart = root.Add<CountAndStart>();
    hud.countAndStart->spriteNames = {"hm_count_3", "hm_count_2", "hm_count_1", "hm_count_go"};
    hud.countAndStart->scaleUpDuration = 0.45f;
    hud.countAndStart->scaleDownDuration = 0.2f;
    hud.countAndStart->changeInterval = 0.05f;
    hud.countAndStart->countObject = style::AddSprite(root, "hm_count_3");
    // The label is the count sprite's own object, so SetActiveGiftBox moves the numbers
    // themselves.
    hud.countLabelTr = hud.countAndStart->countObject->Object();
}

InGameUiManager& AddHud(SceneObject& screen, Action onPause) {
    SceneObject& root = screen.AddChild("hud");
    auto& hud = root.Add<InGameUiManager>();
    style::AddCalmScenery(root);
    // Starts transparent; the clear animation fades it to the full alpha of kDim.
    hud.clearDim = root.AddChild("clearDim", {0, 0, 40}).Add<Veil>(style::kDim.WithAlpha(0));
    hud.topBar = AddPlayTopBar(root, std::move(onPause), {});
    hud.topBar->slide->out = InGameUiManager::OUT_POSITION_Y;
    hud.category = AddCategoryPlate(root);
    hud.lines = AddMarkingLines(root);

    // The parent stands at 8.9, so the bar's local -2.5 shows at 6.4 during play and its local -11
    // at -2.1 in the result.
    SceneObject& place = root.AddChild("progress", {0, kProgressY - InGameUiManager::kProgressPlayY, -1});
    hud.progressBar = AddProgressBar(place, {0, InGameUiManager::kProgressPlayY}, {8, 0.8f});
    hud.giftBox = AddGiftBox(hud.progressBar->Object());
    AddCountIn(hud);
    return hud;
}

}  // namespace
}  // namespace HolidayMode

void BuildHolidayPlayScene() {
    using namespace HolidayMode;
    auto& handler = AddScreen<HolidayPlaySceneHandler>("HolidayPlayScene");
    SceneObject& screen = handler.Object();
    // Added before the HUD, because the pause action refers to it. The four handles below must all
    // be set before the screen is entered, as the game uses them unchecked.
    auto& game = screen.Add<HolidayMode::GameManager>();
    handler.gameManager = game;

    game.uiManager = AddHud(screen, [&game] { game.OnClickPause(); });
    game.keywordBoard = AddKeywordCard(screen);
    game.letterBoard = AddLetterBoard(screen);
    game.tutorialManager = AddTutorialLayer<HolidayMode::TutorialManager>(screen, kTutorialPages);
}
