/*
 * Fills a pooled card for one group and makes its rows on demand. Init copies the entries and
 * sizes the card for all of them; after that ShowRow is the one place that takes a row from the
 * pool. Entries and row handles run in parallel, so a row number is valid for both until Release
 * empties them.
 */
#include "screens/packages/group_widget.h"

#include "ui/motion/tween_ext.h"

void GroupWidget::Init(const GroupListing& group) {
    newCategoryMessage->SetActive(false);
    entries = group.packages;
    isHard = group.isHard;
    pkgWidgets.assign(entries.size(), {});
    ShowTitle(group);
    // Undoes HideBadge, whose zero alpha would otherwise last into the card's next use.
    clearBadge->SetColor(Color::White());
    SetActiveClearBadge(group.isClear);

    // Three packages give 2.55 + 5.4 - 1.8 + 1.05 = 7.2. The centre then lies at 2.55 - 3.6 =
    // -1.05, which puts the top edge at 2.55.
    const float height = kHeadRoom + GetContentsHeight() - btnGapY + kFootRoom;
    card->SetSize({card->Size().x, height});
    card->SetLocalY(kHeadRoom - height / 2);
}

void GroupWidget::ShowRowsWithin(float top, float bottom) {
    // Row middles lie at -1.8 times the row. From -1 down to -4 this gives rows 1 and 2; the
    // limits keep heights beyond the card from naming rows that do not exist.
    const int first = std::max(0, static_cast<int>(std::ceil(-top / btnGapY)));
    const int last = std::min(static_cast<int>(entries.size()) - 1, static_cast<int>(std::floor(-bottom / btnGapY)));
    for (int row = first; row <= last; ++row) ShowRow(row);
}

PackageWidget& GroupWidget::ShowRow(int row) {
    if (pkgWidgets[row]) return *pkgWidgets[row];
    const auto& [info, state] = entries[row];
    // Taken from the row number, so the colours alternate properly in whatever order the rows are
    // made.
    const auto color = static_cast<PackageWidget::COLOR>(row % 2);
    auto& widget = TakeFromPool<PackageWidget>(packageTemplate, Object(), {0, GetPackageLocalPosY(row), -0.2f});
    pkgWidgets[row] = widget;
    if (info.isHidden)
        widget.InitForComingSoon(color);
    else
        widget.Init(info, state, color, isHard);
    return widget;
}

void GroupWidget::ShowTitle(const GroupListing& group) {
    const auto hue = group.isHard ? style::Hue::Burgundy : style::Hue::Blue;
    roof->SetSprite(style::HueSprite("header", hue));
    nameLabel->SetText(group.name);
    nameLabel->SetStyle(style::Type{nameLabel->Style()}.On(hue));

    groupIcon->SetSprite(PictureName("group", group.name));
    groupIcon->SetActive(!group.isHard);
    // Comes after the text and style are set, as both decide the width. A name 4 wide puts the
    // icon at -2.7.
    groupIcon->SetLocalX(-0.5f * nameLabel->RenderedWidth() - 0.7f);
    hardMark->SetActive(group.isHard);
}

void GroupWidget::Release() {
    KSRecycler::Release();
    ReturnToPool(pkgWidgets);
    entries.clear();
}

int GroupWidget::RowOf(int packageIndex) const {
    const auto found = std::ranges::find_if(entries, [&](const GroupListing::Entry& entry) {
        // The row for packages to come is passed over, so its index can never match.
        return !entry.info.isHidden && entry.info.idx == packageIndex;
    });
    return found == entries.end() ? -1 : found - entries.begin();
}

PackageWidget* GroupWidget::GetPackageWidgetByIndex(int packageIndex) {
    const int row = RowOf(packageIndex);
    return row == -1 ? nullptr : &ShowRow(row);
}

Sequence GroupWidget::GetShowBadgeAnimation() {
    return Sequence(*this).Append(clearBadge->ColorTo(Color::White(), 0.05f));
}

void GroupWidget::ShowNewCategoryMessage() {
    newCategoryMessage->SetActive(true);
    // Starts from nothing, so that the message does not flash at full size before it grows.
    newCategoryMessage->SetLocalScale({0, 0, 1});
    Sequence(*this)
        .Append(SceneObjectTweenExt::TweenFadeIn(*newCategoryMessage, 0.5f, Ease::OutBack))
        .Join(newCategoryMessage->ScaleTo(1, 0.5f).SetEase(Ease::OutBack));
}

void GroupWidget::SetTheme(GameUtility::THEME theme, int myIdx) {
    style::ShowTheme(theme == GameUtility::THEME::CHRISTMAS, tm_chr_Objects, tm_nor_Objects);
    // Must follow ShowTheme, which would switch the decoration on again. Cards 0, 2, 4 and so on
    // go without it.
    if (myIdx % 2 == 0 && tm_chr_Objects.size() > 1) tm_chr_Objects[1]->SetActive(false);
}
