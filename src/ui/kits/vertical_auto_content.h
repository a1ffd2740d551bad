#pragma once

#include <deque>

#include "engine/widgets/anchors.h"

namespace VantorModule::Utility {

// The items of a VerticalAutoContent. Their heights add up to the total, and their pivots are their centres.
class IAutoContentGenerator {
public:
    virtual ~IAutoContentGenerator() = default;

    virtual void OnRelease(AnchoredRect& createdObject) = 0;
    // A new or a reused one.
    virtual AnchoredRect* OnInstantiate() = 0;
    virtual void OnUpdateItemInfo(int index, AnchoredRect& createdObject) = 0;
    virtual float GetTotalSize() = 0;
    virtual float GetSize(int index) = 0;
};

// A list of any length that has objects only for the items in view. It sits on the content of a vertical scroll rect,
// which hangs by its top left corner.
class VerticalAutoContent : public Component {
public:
    IAutoContentGenerator* Generator() const { return generator.get(); }
    // The objects in view go to the new generator.
    void SetGenerator(std::shared_ptr<IAutoContentGenerator> newGenerator);
    void ClearCells();

    Handle<AnchoredRect> viewRectTransform;

protected:
    // Throws std::logic_error when the generator gives no object, or an item without height.
    virtual void UpdateItems();
    void OnLateFrame() override { UpdateItems(); }

private:
    // Distances run down from the content's top.
    struct Cell {
        int index;
        double top, bottom;
        Handle<AnchoredRect> object;
    };

    Cell Below(const Cell& cell) const;
    Cell Above(const Cell& cell) const;
    Cell CellAt(double distance) const;
    Cell Create(Cell cell);
    void Release(const Cell& cell);
    AnchoredRect& Content() const { return Object().GetOrAdd<AnchoredRect>(); }

    std::shared_ptr<IAutoContentGenerator> generator;
    // Neighbours, from the top.
    std::deque<Cell> createdObjects;
};

}  // namespace VantorModule::Utility
