#include "screens/packages/group_widget.h"

#include "ui/motion/tween_ext.h"

void GroupWidget::Init(const GroupListing& group) {
    newCategoryMessage->SetActive(false);
    AddRows(group);
    ShowTitle(group);
    clearBadge->SetColor(Color::White());
    SetActiveClearBadge(group.isClear);

    const float height = kHeadRoom + GetContentsHeight() - btnGapY + kFootRoom;
    card->SetSize({card->Size().x, height});
    card->SetLocalY(kHeadRoom - height / 2);
}

void GroupWidget::AddRows(const GroupListing& group) {
    for (const auto& [info, state] : group.packages) {
        const int row = pkgWidgets.size();
        const auto color = static_cast<PackageWidget::COLOR>(row % 2);
        auto& widget = TakeFromPool<PackageWidget>(packageTemplate, Object(), {0, GetPackageLocalPosY(row), -0.2f});
        pkgWidgets.emplace_back(widget);
        if (info.isHidden)
            widget.InitForComingSoon(color);
        else
            widget.Init(info, state, color, group.isHard);
    }
}

void GroupWidget::ShowTitle(const GroupListing& group) {
    const auto hue = group.isHard ? style::Hue::Burgundy : style::Hue::Blue;
    roof->SetSprite(style::HueSprite("header", hue));
    nameLabel->SetText(group.name);
    nameLabel->SetStyle(style::Type{nameLabel->Style()}.On(hue));

    groupIcon->SetSprite(PictureName("group", group.name));
    groupIcon->SetActive(!group.isHard);
    groupIcon->SetLocalX(-0.5f * nameLabel->RenderedWidth() - 0.7f);
    hardMark->SetActive(group.isHard);
}

void GroupWidget::Release() {
    KSRecycler::Release();
    ReturnToPool(pkgWidgets);
}

PackageWidget* GroupWidget::GetPackageWidgetByIndex(int packageIndex) const {
    for (const auto& widget : pkgWidgets)
        if (widget->Index() == packageIndex) return widget.Get();
    return nullptr;
}

Sequence GroupWidget::GetShowBadgeAnimation() {
    return Sequence(*this).Append(clearBadge->ColorTo(Color::White(), 0.05f));
}

void GroupWidget::ShowNewCategoryMessage() {
    newCategoryMessage->SetActive(true);
    newCategoryMessage->SetLocalScale({0, 0, 1});
    Sequence(*this)
        .Append(SceneObjectTweenExt::TweenFadeIn(*newCategoryMessage, 0.5f, Ease::OutBack))
        .Join(newCategoryMessage->ScaleTo(1, 0.5f).SetEase(Ease::OutBack));
}

void GroupWidget::SetTheme(GameUtility::THEME theme, int myIdx) {
    style::ShowTheme(theme == GameUtility::THEME::CHRISTMAS, tm_chr_Objects, tm_nor_Objects);
    if (myIdx % 2 == 0 && tm_chr_Objects.size() > 1) tm_chr_Objects[1]->SetActive(false);
}
