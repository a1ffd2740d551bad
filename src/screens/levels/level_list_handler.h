#pragma once

#include "engine/widgets/scroll_area.h"
#include "screens/levels/level_widget.h"
#include "screens/menu/list_screen_handler.h"
#include "style/pieces.h"

// A screen with the levels of one package in a grid.
class LevelListHandler : public ListScreenHandler {
public:
    static constexpr int btnHorizontalCount = 3;
    static constexpr float btnGapX = 3.15f, btnGapY = 3.25f;
    // The middle of the first tile.
    static constexpr float btnStartX = -btnGapX, btnStartY = -2.3f;

    void OnEnterScene(const Param& param) override;
    void OnLeaveScene() override { ReturnToPool(levelWidgets); }

    // What the tiles are made from.
    std::string levelTemplate;
    Handle<Label> packageLabel;
    Handle<ScrollArea> scrollArea;
    // Under the tiles, with its decorations along the top edge.
    Handle<style::Card> card;

protected:
    // Of the package that the screen was entered with; null when there is none such.
    virtual const Data::Package* FindPackage() const = 0;
    virtual std::vector<LevelInfo> LevelInfos() const = 0;

    int packIndex = 0;
    bool isHard = false;
    std::vector<Handle<LevelTile>> levelWidgets;

private:
    void CreateLevelWidgets();
    void FitCardToRows(int rows);
};
