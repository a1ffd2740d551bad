#pragma once

#include "screens/levels/level_list_handler.h"

// "PMLevelScene": the levels of a pro package.
class PMLevelSceneHandler final : public LevelListHandler {
public:
    void OnEnterScene(const Param& param) override;

private:
    const Data::Package* FindPackage() const override;
    std::vector<LevelInfo> LevelInfos() const override;
    void GoBack() override;
};

// It shows the level's description, which is the player's clue.
class PMLevelWidget final : public LevelTile {
public:
    void OnClick() override;

private:
    void SetUI(STATE levelState) override;
};
