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

// A card with a group's name and a row for each of its packages. Its origin is the middle of the first row. The card
// has its full height at once; a row is made only when it is wanted, as it comes into view or is pointed at.
class GroupWidget : public KSRecycler {
public:
    static constexpr float btnGapY = 1.8f;
    // From the origin up to the card's top edge, and from the last row's middle down to its bottom edge.
    static constexpr float kHeadRoom = 2.55f;
    static constexpr float kFootRoom = 1.05f;

    void Init(const GroupListing& group);
    void Release() override;

    const std::string& Name() const { return nameLabel->Text(); }
    float GetContentsHeight() const { return btnGapY * entries.size(); }
    float GetPackageLocalPosY(int i) const { return -btnGapY * i; }
    bool Contains(int packageIndex) const { return RowOf(packageIndex) != -1; }
    // Made if it is not yet; null for a package of another group.
    PackageWidget* GetPackageWidgetByIndex(int packageIndex);
    // Makes the rows whose middles lie between the two heights, in the card's own space.
    void ShowRowsWithin(float top, float bottom);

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
    void ShowTitle(const GroupListing& group);
    int RowOf(int packageIndex) const;
    PackageWidget& ShowRow(int row);

    std::vector<GroupListing::Entry> entries;
    bool isHard = false;
    // One for each entry; null until it is made.
    std::vector<Handle<PackageWidget>> pkgWidgets;
};
