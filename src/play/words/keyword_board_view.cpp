/*
 * Builds the objects behind the word board in code: the templates for entries, slots, stars and
 * pages, the card with its pager, and the coin jar. The builders create child objects and store
 * handles to them in the components' public fields, which the play code then uses.
 * BuildKeywordCard registers the templates if needed and has to run before the board loads a
 * level, since it supplies `scrollPage`. HangKeywordBoard then moves only the parent, because the
 * board animates its own local y.
 */
#include "play/words/keyword_board_view.h"

#include "data/visual_config.h"
#include "engine/scene/clip.h"
#include "engine/scene/templates.h"
#include "play/words/keyword.h"
#include "play/words/star_icon.h"
#include "play/words/word_label.h"
#include "style/kit.h"

namespace {

constexpr float kStarSide = 0.46f;
constexpr Color kOpenSlot = Color::Hex(0xF1EBFF);

style::Type WordType() { return style::Heading().Sized(VisualConfig::Instance().keywordFontSize); }

void BuildKeyword(SceneObject& root) {
    auto& keyword = root.Add<Keyword>();
    keyword.body = root.AddChild("body");
    keyword.label = AddWordLabel(*keyword.body);
}

void BuildHiddenWord(SceneObject& root) {
    auto& word = root.Add<HiddenWord>();
    SceneObject& body = root.AddChild("body");
    word.body = body;
    word.glowImage = style::AddSprite(body.AddChild("halo"), "hidden_word_glow");
    word.lettersRoot = body.AddChild("letters");
    word.wholeKeywordLabel = AddWordLabel(body);
    word.openEffect = AddOpenEffect(body);
}

void BuildHiddenWordLetter(SceneObject& root) {
    auto& slot = root.Add<HiddenWordLetter>();
    // The plate is 0.06 narrower than the slot's rendered width, which leaves a gap between
    // neighbours. The label is fitted to another 0.06 less, so a wide letter keeps off the plate's
    // edge.
    const Vec2 size{HiddenWordLetter::GetRenderedWidth() - 0.06f, 0.72f};
    slot.plate = style::AddPlate(root, {}, size, kOpenSlot, 0.13f);
    slot.blank = style::AddPlate(root, {}, size, Color::Hex(0xCDB9FF), 0.13f);
    slot.label = style::AddLabel(root, "", {}, WordType().Fitted(size.x - 0.06f));
    slot.starIcon = style::AddIcon(root, "icon_star", {}, kStarSide);
    // A star rests a little above the middle of its slot, and is drawn back down onto it.
    slot.starIcon->offset = {0, -0.11f};
}

void BuildStarIcon(SceneObject& root) { root.Add<StarIcon>().image = style::AddIcon(root, "icon_star", {}, kStarSide); }

void BuildKeywordPage(SceneObject& root) {
    auto& page = root.Add<KeywordPage>();
    page.keywordsRoot = root.AddChild("keywords");
    // Columns are 3.3 apart and rows 0.86. The row width comes to 10.4 - 0.5 = 9.9, three columns'
    // worth, and KeywordPage shares it out among the words of a row.
    page.keywordPosX = {-3.3f, 0, 3.3f};
    page.keywordPosY = {0.9f, 0.04f, -0.82f};
    page.keywordPosZ = -0.1f;
    page.rowWidth = kKeywordCardSize.x - 0.5f;
}

}  // namespace

WordLabel& AddWordLabel(SceneObject& parent) {
    SceneObject& root = parent.AddChild("word");
    auto& label = root.Add<WordLabel>();
    label.text = style::AddLabel(root, "", {}, WordType());
    label.strike = style::AddPill(root, {}, {1, 0.1f});
    // With its pivot on the left, the line keeps its start and grows to the right when it is
    // widened.
    label.strike->pivot = Pivot::Left;
    return label;
}

SceneObject& AddOpenEffect(SceneObject& parent) {
    SceneObject& root = parent.AddChild("openEffect", {0, 0, -1});
    // Starts transparent; the state below sets full alpha and then fades it over 0.8 seconds.
    Sprite& flash = style::AddSprite(root, "glow", {}, {0.8f, 0.9f}, style::kGold.WithAlpha(0));
    auto& animator = root.Add<Animator>();
    animator.Define("flash", [&flash] {
        flash.SetAlpha(1);
        return flash.FadeTo(0, 0.8f).SetEase(Ease::InQuad);
    });
    animator.defaultState = "flash";
    // Left inactive, so that activating the object is what sets off the default state.
    root.SetActive(false);
    return root;
}

void RegisterKeywordTemplates() {
    Templates::Register(Keyword::kTemplate, BuildKeyword);
    Templates::Register(HiddenWord::kTemplate, BuildHiddenWord);
    Templates::Register(HiddenWordLetter::kTemplate, BuildHiddenWordLetter);
    Templates::Register(StarIcon::kTemplate, BuildStarIcon);
    Templates::Register(KeywordPage::kTemplate, BuildKeywordPage);
}

void BuildKeywordCard(KeywordBoardBase& board) {
    // The five templates are registered together, so finding one stands for all of them and a
    // second card does not register them again.
    if (!Templates::Find(Keyword::kTemplate)) RegisterKeywordTemplates();
    board.SetLocalY(board.GetTraits().localPositionY);
    board.cardSize = kKeywordCardSize;
    style::AddCard(board.Object(), {}, kKeywordCardSize);

    auto& pager = AddPager<UIScrollPageManually>(board.Object(), "pages", {}, kKeywordCardSize, style::kViolet);
    // Makes the board hear of page changes, which keeps its current page index up to date.
    pager.eventListener = board.Object();
    pager.pageIconAlign = PAGE_ICON_ALIGN::BOTTOM;
    pager.iconMargin = kKeywordCardSize.y / 2 - 0.18f;
    pager.iconOffset = 0.34f;
    board.scrollPage = pager;

    // Pages are cut at the card's sides only: stars jump out above it.
    Clip& clip = *pager.Object().GetInChildren<Clip>(Search::All);
    // Widened by a whole design height both below and above; the left and right limits stay, so
    // neighbouring pages remain hidden.
    clip.area.min.y -= Camera::kDesignSize.y;
    clip.area.max.y += Camera::kDesignSize.y;
}

void HangKeywordBoard(KeywordBoardBase& board, const PlayLayout& layout) {
    const float half = kKeywordCardSize.y / 2;
    // The card's centre measured from the window edge it hangs on: upwards past the banner when
    // anchored at the bottom, downwards and so negative at the top.
    const float cardCenter =
        layout.hasKeywordsBelow ? style::kBannerHeight + 0.15f + half : -layout.keywordCardTop - half;
    // The board's own resting height is subtracted because it is added again below the parent. For
    // a centre at -3 and a resting height of -2, the parent goes to -1 and the card ends at -1 - 2
    // = -3.
    board.Parent()->Add<Anchor>(layout.hasKeywordsBelow ? Pivot::Bottom : Pivot::Top,
                                Vec2{0, cardCenter - board.GetTraits().localPositionY});
}

CoinJar& AddCoinJar(SceneObject& parent, Place at) {
    // From the bottom up, in the order in which they fill.
    const std::array<Vec2, CoinJar::kFullCount> heap{{{-0.02f, -0.38f},
                                                      {-0.26f, -0.35f},
                                                      {0.25f, -0.36f},
                                                      {-0.14f, -0.22f},
                                                      {0.14f, -0.21f},
                                                      {-0.27f, -0.09f},
                                                      {0.27f, -0.07f},
                                                      {0, -0.06f},
                                                      {-0.17f, 0.08f},
                                                      {0.17f, 0.1f},
                                                      {0, 0.2f}}};
    SceneObject& root = parent.AddChild("coinJar", at);
    SceneObject& body = root.AddChild("body");
    std::vector<Handle<Sprite>> coins;
    for (const Vec2& place : heap) coins.push_back(style::AddIcon(body, "icon_coin", place, 0.38f));
    style::AddIcon(body, "jar_glass", {}, 1.3f);

    auto& jar = root.Add<CoinJar>();
    jar.countLabel = style::AddBadge(root, {0.52f, -0.38f}, "0", style::kOrange).label;
    jar.animation = root.Add<Animator>();
    // One state for each count from empty to full, both included. State 3 shows the coins at
    // indices 0 to 2 and hides the others, then squashes the jar and lets it spring back; state 0
    // only resets the scale and has no bounce.
    for (int count = 0; count <= CoinJar::kFullCount; ++count)
        jar.animation->Define(CoinJar::StateFor(count), [&body, coins, count]() -> Tween {
            for (int i = 0; i < std::ssize(coins); ++i) coins[i]->SetActive(i < count);
            body.SetLocalScale(1);
            if (count == 0) return {};
            body.SetLocalScale({1.2f, 0.85f, 1});
            return body.ScaleTo(1, 0.5f).SetEase(Ease::OutElastic);
        });
    // Comes last, when the label, the animator and its states are in place.
    jar.Init();
    return jar;
}
