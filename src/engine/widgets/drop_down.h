#pragma once

#include "engine/draw/label.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/touch_item.h"

// A choice among texts. A click on the TouchItem of its object opens the list in front of all else on its stage; a
// long list scrolls.
class DropDown final : public Component {
public:
    // How far up from the window's bottom, in pixels, the game covers every stage with a strip of its own, such as a
    // banner. An open list keeps clear of it and of the notches.
    static inline std::function<float()> coveredBottomInPixel;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    // -1 without options.
    int Index() const { return index; }
    void SetIndex(int newIndex);
    void SetIndexSilently(int newIndex);

    Handle<Label> caption;
    // The look of the open list; its rows are written in the caption's style.
    std::string listSprite = "white";
    Color listColor;
    Vec2 rowSize{4, 1};
    int visibleRows = 6;

    Event<int> changed;
    // The list has opened; it is dressed as the game's other lists are.
    Event<ScrollArea&> opened;

private:
    void OnCreated() override;
    void OnFirstFrame() override { ShowChoice(); }
    void OnDeactivated() override { Close(); }

    void Open();
    void AddRow(SceneObject& rows, int row);
    void Close();
    void ShowChoice();

    Handle<SceneObject> openList;
    std::vector<std::string> options;
    int index = -1;
};
