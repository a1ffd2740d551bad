#pragma once

#include "screens/levels/level_list_handler.h"
#include "style/scenery.h"

// "LevelScene": the levels of a normal or a hard package.
class LevelSceneHandler final : public LevelListHandler {
public:
    void OnEnterScene(const Param& param) override;

    Handle<style::Scenery> scenery;

private:
    const Data::Package* FindPackage() const override;
    std::vector<LevelInfo> LevelInfos() const override;
    void GoBack() override;

    static void ShowWhatsNewPopup();
    void PlayGuideAnimation();
};
