#pragma once

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "screens/menu/list_entry.h"

// One package's row in a group.
class PackageWidget : public ListEntry {
public:
    // Rows alternate.
    enum class COLOR { WHITE, GRAY };

    void Init(const PackageInfo& info, STATE newState, COLOR color, bool isHard);
    void InitForComingSoon(COLOR color);
    // Among the packages of its kind; nothing for "Coming Soon".
    std::optional<int> Index() const { return index; }

    void OnClick() override;

    Handle<Sprite> bgImage;
    Handle<Label> nameLabel, progressLabel;
    // The package's picture lies on a plain disc until it has earned its medal.
    Handle<Sprite> disc, medal, medalCore;
    Handle<Sprite> stateIcon;
    Handle<SceneObject> playTag, priceRoot;
    Handle<Label> priceLabel;

protected:
    virtual void GoToLevelScene(bool isHard, int packIdx) const;

private:
    void ShowState(COLOR color);

    STATE state = STATE::LOCK;
    std::optional<int> index;
    bool isHardMode = false;
};

// "OLD OAK" of the family "package" is "package_old_oak".
std::string PictureName(std::string_view family, std::string_view name);
