/*
 * Dresses a pooled tile for one level and starts that level on a tap. Init stores the level's
 * indices and mode before SetUI, which reads them to find the level or to show the bonus look. As
 * tiles are reused, ShowLevel and SetBonusChallengeModeUI each set again what the other may have
 * changed. A tap on a hard level goes through WhenHardPackageOpens first.
 */
#include "screens/levels/level_widget.h"

#include "data/levels/data_container.h"
#include "data/menus/data_adapter.h"
#include "engine/base/strings.h"
#include "screens/menu/menu_screen_handler.h"

using GameUtility::MODE;

namespace {

constexpr float kNameSize = 0.5f;
constexpr float kBonusNameSize = kNameSize * 6.1f / 8;

std::string CategoryPicture(int category) {
    const std::string_view name = GameUtility::NameOf(static_cast<GameUtility::CATEGORY>(category));
    return name.empty() ? "icon_star" : "cat_" + Strings::ToLower(name);
}

// Locked and open levels look alike in both modes; only a finished one shows whether it is hard.
const char* Background(EntryState state, bool isHard) {
    if (state == EntryState::LOCK) return "btn_level";
    if (state == EntryState::OPEN) return "btn_level_next";
    return isHard ? "btn_level_hard" : "btn_level_open";
}

// Does nothing when the hard package is not found; otherwise the flag is saved at once, before the
// play scene opens.
void UseUpFreeTrial(int packIdx) {
    const Data::Package* package = Root::Data().FindPackage(packIdx, MODE::HARD_MODE);
    if (!package) return;
    package->record().isAllowFreeTrial = false;
    package->SaveContext();
}

}  // namespace

void LevelTile::Init(const LevelInfo& info, STATE levelState) {
    idx = info.idx;
    packIdx = info.packIdx;
    mode = info.mode;
    AllowTaps(levelState);
    stateIcon->SetActive(levelState != STATE::OPEN);
    stateIcon->SetSprite(levelState == STATE::LOCK ? "icon_lock" : "icon_done");
    SetUI(levelState);
}

void LevelTile::ShowLevel(const Data::Level& level, const std::string& secondLine, STATE levelState, bool isHard) {
    flareEffect->SetActive(false);
    bgImage->SetSprite(Background(levelState, isHard));
    categoryIcon->SetSprite(CategoryPicture(level.category));

    // Indices count from 0, the names shown from 1: idx 0 is Level 1.
    const std::string name = fmt::format("Level {}", idx + 1);
    normal_nameLabel->SetActive(secondLine.empty());
    normal_nameLabel->SetFontSize(kNameSize);
    normal_nameLabel->SetText(name);
    sp_Root->SetActive(!secondLine.empty());
    sp_nameLabel->SetText(name);
    sp_hiddenLabel->SetText(secondLine);

    const float opacity = levelState == STATE::LOCK ? 0.4f : 1;
    categoryIcon->SetOpacity(opacity);
    normal_nameLabel->SetOpacity(opacity);
    sp_Root->SetOpacity(opacity);
}

// Takes no state, so a locked bonus tile keeps full opacity and shows its lock by Init's state
// icon alone.
void LevelTile::SetBonusChallengeModeUI() {
    flareEffect->SetActive(true);
    bgImage->SetSprite("btn_level_bonus");
    categoryIcon->SetSprite("icon_jar");
    categoryIcon->SetOpacity(1);

    sp_Root->SetActive(false);
    normal_nameLabel->SetActive(true);
    normal_nameLabel->SetOpacity(1);
    normal_nameLabel->SetFontSize(kBonusNameSize);
    normal_nameLabel->SetText("Bonus Challenge");
}

void LevelWidget::SetUI(STATE levelState) {
    mode == MODE::BONUS_CHALLENGE ? SetBonusChallengeModeUI() : SetDefaultOrHardModeUI(levelState);
}

void LevelWidget::SetDefaultOrHardModeUI(STATE levelState) {
    if (const Data::Level* level = Root::Data().FindLevel(packIdx, idx, mode))
        ShowLevel(*level, level->hiddenWords.empty() ? "" : "Hidden Word", levelState, mode == MODE::HARD_MODE);
}

void LevelWidget::OnClick() {
    PlayTapSound();
    if (mode != MODE::HARD_MODE) return GoToPlayScene(packIdx, idx, mode);
    // The callback holds copies of the two indices so that it does not depend on the tile, which
    // the pool may hand out for another level; GoToPlayScene, being static, needs no tile either.
    WhenHardPackageOpens(packIdx, [packIdx = packIdx, idx = idx] {
        UseUpFreeTrial(packIdx);
        GoToPlayScene(packIdx, idx, MODE::HARD_MODE);
    });
}

void LevelWidget::GoToPlayScene(int packIdx, int idx, MODE mode) {
    Scene::ChangeTo("PopModePlayScene", DataAdapter::Data().GetPlaySceneParam(packIdx, idx, mode));
}
