#pragma once

#include "data/levels/level_data.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "screens/menu/list_entry.h"

// One level's tile in the grid, of any kind of package.
class LevelTile : public ListEntry {
public:
    void Init(const LevelInfo& info, STATE levelState);

    Handle<Sprite> bgImage, categoryIcon, stateIcon;
    // The name alone, or the name over a golden second line.
    Handle<Label> normal_nameLabel;
    Handle<SceneObject> sp_Root;
    Handle<Label> sp_nameLabel, sp_hiddenLabel;
    Handle<SceneObject> flareEffect;

protected:
    virtual void SetUI(STATE levelState) = 0;

    // The second line may be empty.
    void ShowLevel(const Data::Level& level, const std::string& secondLine, STATE levelState, bool isHard);
    void SetBonusChallengeModeUI();

    int idx = 0;
    int packIdx = 0;
    GameUtility::MODE mode = GameUtility::MODE::DEFAULT;
};

// A normal, hard or bonus level.
class LevelWidget final : public LevelTile {
public:
    void OnClick() override;

private:
    void SetUI(STATE levelState) override;
    void SetDefaultOrHardModeUI(STATE levelState);
    static void GoToPlayScene(int packIdx, int idx, GameUtility::MODE mode);
};
