/*
 * Assembles the smart mode's screen and the two pooled templates its board draws on. The template
 * builders create the parts and connect them to the component's handles; sizes and texts that
 * depend on the level come later, from Init and its helpers. BuildSmartModePlayScene adds the game
 * first, since the HUD's actions need it, then fills in its handles and completes the screen last.
 */
#include "modes/smart/play_scene_view.h"

#include "engine/scene/templates.h"
#include "modes/smart/game_manager.h"
#include "modes/smart/in_game_ui_manager.h"
#include "modes/smart/tutorial_manager.h"
#include "play/board/board_view.h"
#include "play/classic/keyword_board.h"
#include "play/session/word_search_view.h"
#include "play/tutorial/tutorial_view.h"
#include "style/kit.h"
#include "ui/director/scene_member.h"

namespace {

// From the area: the plate lies between the card and the marking lines, the hub in front of the letters.
constexpr float kPlateZ = 2;
constexpr float kHubZ = -2.5f;
// In pitches. The hub stands where four tiles meet, and must leave their letters to be pressed.
constexpr float kHubDiameter = 0.5f;
// Larger than the drawn hub, so a press just beside the disc still turns the area.
constexpr float kHubTouchSide = 0.66f;

void BuildClueLetter(SceneObject& root) {
    auto& clue = root.Add<SmartMode::ClueLetter>();
    // Must come before the label is moved, because it furnishes the tile's label.
    FurnishLetter(clue);
    clue.face = root.AddChild("face");
    // The letter hangs from the face together with the badge, so both shake as one while the tile
    // stays put.
    clue.label->AttachTo(clue.face.Get());
    clue.badge = clue.face->AddChild("badge");
    style::AddDisc(*clue.badge, {}, 1.42f, style::kPaper);
    clue.badgeDisc = style::AddDisc(*clue.badge, {}, 1.24f);
    // The text stays blank until ClueLetter::SetCount writes the number.
    clue.countLabel = style::AddLabel(*clue.badge, "", {}, style::Heading().Sized(1).Colored(style::kWhite));
}

void BuildRollingArea(SceneObject& root) {
    auto& area = root.Add<SmartMode::RollingArea>();
    area.rootOfLetters = root.AddChild("letters");
    // As a child of the letters' root, the plate turns and shrinks with the tiles. Its size here
    // is provisional: RollingArea::Init fits plate and rim to the block.
    area.plate = style::AddPlate(*area.rootOfLetters, {0, 0, kPlateZ}, Vec2(2), style::kLilac.WithAlpha(0.55f));
    area.rim = style::AddSprite(area.plate->Object(), "outline", {}, Vec2(2), style::kViolet.WithAlpha(0.6f));

    // The hub hangs from the area itself, so it neither turns nor shrinks with the letters. Its
    // parts are measured in pitches, which Init turns into board units by scaling the hub.
    SceneObject& hub = root.AddChild("hub", {0, 0, kHubZ});
    area.hub = hub.Add<BoxCollider>(Vec2(kHubTouchSide));
    style::AddIcon(hub, style::HueSprite("btn", style::Hue::Violet, "_round"), {}, kHubDiameter);
    // Kept apart from the button so that the arrow can spin alone.
    area.hubArrow = style::AddIcon(hub, "icon_refresh", {0, 0.015f}, kHubDiameter * 0.6f).Object();
}

SmartMode::InGameUiManager& AddHud(SceneObject& screen, const HudActions& actions) {
    const Building building;
    auto& hud = screen.AddChild("hud").Add<SmartMode::InGameUiManager>();
    BuildCategoryHud(hud, actions);
    return hud;
}

}  // namespace

void RegisterSmartTemplates() {
    Templates::Register(SmartMode::ClueLetter::kTemplate, BuildClueLetter);
    Templates::Register(SmartMode::RollingArea::kTemplate, BuildRollingArea);
}

void BuildSmartModePlayScene() {
    auto& handler = AddScreen<SmartModePlaySceneHandler>("SmartModePlayScene");
    SceneObject& screen = handler.Object();
    auto& game = screen.Add<SmartMode::GameManager>();
    handler.gameManager = game;

    game.uiManager = AddHud(screen, HudActionsFor(game));
    game.keywordBoard = AddKeywordBoard<KeywordBoard>(screen.AddChild("keywords"));
    HangKeywordBoard(*game.keywordBoard, kClassicLayout);
    // GameManager casts its letter board to this type without a check, so no other kind of board
    // may be put here.
    game.letterBoard = AddBoard<SmartMode::LetterBoard>(screen, kClassicLayout);
    game.tutorialManager = AddTutorialLayer<SmartMode::TutorialManager>(screen);
    CompleteWordSearchScreen(game);
}
