/*
 * Fills a package's row from its data and state, and turns a tap on it into a scene change or an
 * offer to unlock. Both Init methods store the index, the state and the mode first, because
 * ShowState reads them, and adjust single parts afterwards. OnClick later works from the same
 * stored values.
 */
#include "screens/packages/package_widget.h"

#include "data/menus/screen_params.h"
#include "engine/base/strings.h"
#include "screens/menu/menu_screen_handler.h"
#include "screens/popups/coins/unlock_package_popup_handler.h"
#include "style/buttons.h"

namespace {

constexpr Color kPlayableInk{0.137f, 0.254f, 0.419f, 1};
constexpr Color kLockedInk{0.396f, 0.396f, 0.396f, 1};

Color RowColor(EntryState state, PackageWidget::COLOR color) {
    // An open row is cream whatever its place; the alternating shade applies to cleared and locked
    // rows.
    if (state == EntryState::OPEN) return style::kCream;
    const Color plain = state == EntryState::CLEARED ? style::kMint : style::kMist;
    return color == PackageWidget::COLOR::GRAY ? Mix(plain, style::kInk, 0.025f) : plain;
}

}  // namespace

void PackageWidget::Init(const PackageInfo& info, STATE newState, COLOR color, bool isHard) {
    index = info.idx;
    state = newState;
    isHardMode = isHard;
    ShowState(color);

    nameLabel->SetText(Strings::ToUpper(Strings::Replace(info.name, "_", " ")));
    progressLabel->SetText(fmt::format("{}/{}", info.clearLvCount, info.totalLvCount));
    medalCore->SetSprite(PictureName("package", info.name));

    // A locked hard package can be opened from its row, so it shows a price and takes taps as if
    // it were open. A locked normal one is passed on as locked.
    const bool isForSale = isHard && state == STATE::LOCK;
    priceRoot->SetActive(isForSale);
    priceLabel->SetText(std::to_string(UnlockPriceOf(info.reward)));
    AllowTaps(isForSale ? STATE::OPEN : state);
}

void PackageWidget::InitForComingSoon(COLOR color) {
    // Without an index, ShowState centres the name and OnClick does nothing.
    index.reset();
    state = STATE::LOCK;
    isHardMode = false;
    ShowState(color);

    // These lines must follow ShowState, which has just switched on the progress label and the
    // lock.
    nameLabel->SetText("Coming Soon");
    progressLabel->SetActive(false);
    medalCore->SetSprite("icon_gift");
    stateIcon->SetActive(false);
    priceRoot->SetActive(false);
    button->item->SetEnabled(false);
}

void PackageWidget::ShowState(COLOR color) {
    const bool isLocked = state == STATE::LOCK;
    bgImage->SetColor(RowColor(state, color));
    for (const auto& label : {nameLabel, progressLabel}) label->SetColor(isLocked ? kLockedInk : kPlayableInk);
    // Makes room for the progress line: a label at -0.35 lifts the name to 0.245. A row without an
    // index has no such line and keeps its name in the middle.
    nameLabel->SetLocalY(index ? -progressLabel->LocalPosition().y * 0.7f : 0);
    progressLabel->SetActive(true);

    medal->SetActive(state == STATE::CLEARED);
    disc->SetActive(state != STATE::CLEARED);
    medalCore->SetAlpha(isLocked ? 0.5f : 1);
    playTag->SetActive(state == STATE::OPEN);
    stateIcon->SetActive(state != STATE::OPEN);
    stateIcon->SetSprite(isLocked ? "icon_lock" : "icon_done");
}

void PackageWidget::OnClick() {
    if (!index) return;
    PlayTapSound();
    if (!isHardMode || state != STATE::LOCK) return GoToLevelScene(isHardMode, *index);
    // The index is copied, so that the scene opened is that of the tapped package even if the row
    // has been given another one by then.
    WhenHardPackageOpens(*index, WhileAlive(*this, [this, packIdx = *index] { GoToLevelScene(true, packIdx); }));
}

void PackageWidget::GoToLevelScene(bool isHard, int packIdx) const {
    Scene::ChangeTo("LevelScene", LevelSceneParam{isHard, packIdx});
}

std::string PictureName(std::string_view family, std::string_view name) {
    return fmt::format("{}_{}", family, Strings::Replace(Strings::ToLower(name), " ", "_"));
}
