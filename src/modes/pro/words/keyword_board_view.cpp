/*
 * Builds the keyword board on its card and registers the pooled pieces of its words. Word
 * templates are bare roots that gain tiles when a word is set up; tile templates are furnished in
 * full. The place under the screen anchor holds the curtain and the board side by side, so the
 * board can move and grow without taking the curtain along.
 */
#include "modes/pro/words/keyword_board_view.h"

#include "data/visual_config.h"
#include "engine/scene/templates.h"
#include "modes/pro/pro_views.h"
#include "modes/pro/words/bonus_word.h"
#include "play/board/play_layout.h"
#include "style/kit.h"
#include "ui/coins/coin_counter.h"

namespace ProMode {
namespace {

const Vec2 kCardSize{PlayLayout::kBoardSide, 3.2f};
const Vec2 kTileSize{0.46f, 0.51f};
// In front of the letters, over which the card rises for the wand.
constexpr float kBoardZ = -10;

void FurnishTile(KeywordLetterBase& tile) {
    // On the root and not the body, so the body's scale does not change its size; Init applies the
    // scale itself.
    tile.collider = tile.Object().Add<BoxCollider>();
    SceneObject& body = tile.Object().AddChild("body");
    tile.body = body;
    tile.blank = style::AddSprite(body, "pm_blank", {}, kTileSize);
    // Holds fill and letter, so that one switch and one scale turn them over together.
    tile.answerRootTr = body.AddChild("answer");
    tile.fill = style::AddSprite(*tile.answerRootTr, "pm_fill", {}, kTileSize);
    const style::Type type = style::Heading().Sized(VisualConfig::Instance().promodeKeywordFontSize);
    tile.label = style::AddLabel(*tile.answerRootTr, "", {0, 0.015f}, type);
}

void BuildBonusTile(SceneObject& root) {
    auto& tile = root.Add<BonusWordLetter>();
    FurnishTile(tile);
    // Under the body and not the answer, which is inactive while the tile is closed.
    tile.coinIcon = style::AddIcon(*tile.body, "icon_coin", {}, 0.36f);
}

// In a tall window the card takes a small part of the extra height, and stays near the letters.
SceneObject& AddPlace(SceneObject& screen) {
    constexpr float kShare = 0.4f, kGap = 0.2f;
    const float cardY = kProLayout.boardY - PlayLayout::kBoardSide / 2 - kGap - kCardSize.y / 2;
    // Where the anchor lies at the design height, a tenth of it below the centre. Taking this off
    // again puts the card at cardY there; a window 2 units taller lowers the card by 0.2.
    const float anchorY = (kShare - 0.5f) * Camera::kDesignSize.y;
    return style::AddAnchor(screen, {0.5f, kShare}, {0, cardY - anchorY - KeywordBoard::LOCAL_POS_Y})
        .AddChild("keywords", {0, 0, kBoardZ});
}

}  // namespace

KeywordBoard& AddKeywordBoard(SceneObject& screen, CoinCounter& coinCounter) {
    SceneObject& place = AddPlace(screen);
    SceneObject& root = place.AddChild("KeywordBoard", {0, KeywordBoard::LOCAL_POS_Y});
    auto& board = root.Add<KeywordBoard>();
    board.coinCounter = coinCounter;
    board.curtain = place.AddChild("wandCurtain", {0, 0, 1}).Add<Veil>(style::kNight);
    board.card = style::AddCard(root, {}, kCardSize).Object();
    board.descForWandItem = style::AddLabel(root, "Tap a tile to see its letter", {0, -kCardSize.y / 2 - 0.7f},
                                            style::Title().Sized(0.6f).Light().Fitted(9));
    board.page = root.AddChild("page").Add<KeywordPage>();
    board.page->gapY = 0.72f;
    board.page->height = kCardSize.y - 0.3f;
    // Comes last, since it uses the card, the curtain and the description set above; it also hides
    // the wand's parts.
    board.ResetBoard();
    return board;
}

}  // namespace ProMode

void RegisterProWordTemplates() {
    using namespace ProMode;
    Templates::Register(Keyword::kTemplate, [](SceneObject& root) { root.Add<Keyword>(); });
    Templates::Register(BonusWord::kTemplate, [](SceneObject& root) { root.Add<BonusWord>(); });
    Templates::Register(KeywordLetter::kTemplate, [](SceneObject& root) { FurnishTile(root.Add<KeywordLetter>()); });
    Templates::Register(BonusWordLetter::kTemplate, BuildBonusTile);
}
