#pragma once

#include "data/game_enums.h"
#include "screens/packages/package_widget.h"
#include "style/pieces.h"
#include "style/theme.h"

// All that a group's card shows.
struct GroupListing {
    struct Entry {
        PackageInfo info;
        EntryState state;
    };

    std::string name;
    // A hidden package stands for those to come, and is the last.
    std::vector<Entry> packages;
    bool isHard = false;
    bool isClear = false;
};

// A card with a group's name and a row for each of its packages. Its origin is the middle of the first row.
class GroupWidget : public KSRecycler {
public:
    static constexpr float btnGapY = 1.8f;
    // From the origin up to the card's top edge, and from the last row's middle down to its bottom edge.
    static constexpr float kHeadRoom = 2.55f;
    static constexpr float kFootRoom = 1.05f;

    void Init(const GroupListing& group);
    void Release() override;

    const std::string& Name() const { return nameLabel->Text(); }
    float GetContentsHeight() const { return btnGapY * pkgWidgets.size(); }
    float GetPackageLocalPosY(int i) const { return -btnGapY * i; }
    bool Contains(int packageIndex) const { return GetPackageWidgetByIndex(packageIndex) != nullptr; }
    PackageWidget* GetPackageWidgetByIndex(int packageIndex) const;

    Vec3 ClearBadgePosition() const { return clearBadge->Position(); }
    void SetActiveClearBadge(bool isActive) { clearBadge->SetActive(isActive); }
    // Until the ceremony has flown it in.
    void HideBadge() { clearBadge->SetAlpha(0); }
    Sequence GetShowBadgeAnimation();

    void ShowNewCategoryMessage();
    // The second Christmas decoration is on every other card only.
    void SetTheme(GameUtility::THEME theme, int myIdx);

    // What the rows are made from.
    std::string packageTemplate;
    Handle<style::Card> card;
    Handle<Label> nameLabel;
    Handle<Sprite> roof, groupIcon, clearBadge;
    Handle<SceneObject> newCategoryMessage, hardMark;
    style::ObjectList tm_chr_Objects, tm_nor_Objects;

private:
    void AddRows(const GroupListing& group);
    void ShowTitle(const GroupListing& group);

    std::vector<Handle<PackageWidget>> pkgWidgets;
};
