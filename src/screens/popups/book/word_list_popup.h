#pragma once

#include "engine/draw/label.h"
#include "engine/widgets/scroll_area.h"
#include "modules/pool/pool.h"
#include "modules/pool/recycler.h"
#include "screens/popups/game_popup.h"
#include "ui/widgets/angle_animation.h"

// One word of a list, or an empty place for one.
class WordsListCell : public KSRecycler {
public:
    void Init(const std::string& word);

    Handle<Label> label;
    // May be empty.
    Handle<SceneObject> checkIcon;
};

class HiddenWordsListCell final : public WordsListCell {
public:
    static constexpr char kTemplate[] = "HiddenWordsListCell";
};

class ExtraWordsListCell final : public WordsListCell {
public:
    static constexpr char kTemplate[] = "ExtraWordsListCell";
};

// Base of the popups that show a ring, which found words fill, and a grid of those words.
class WordListPopup : public GamePopup {
public:
    void OnLeavePopup() override;

    Handle<AngleAnimation> angleAni;
    Handle<SceneObject> angleReflection;
    Handle<Label> countLabel;

    Handle<ScrollArea> scrollArea;
    float cellStartX = 0, cellStartY = 0, cellGapX = 0, cellGapY = 0;
    int cellHorizontalCount = 1;

protected:
    WordListPopup() : GamePopup(PopupOutcome::kClose) {}

    // Fills the grid with that many pooled cells, and scrolls to its top.
    void CreateCells(std::string_view cellTemplate, int count);
    void ShowCount(int count, int gaugeSize);
    static float AngleOf(int count, int gaugeSize);

    std::vector<Handle<WordsListCell>> cells;

private:
    void ReleaseCells();
};
