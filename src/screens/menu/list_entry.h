#pragma once

#include "modules/pool/pool.h"
#include "modules/pool/recycler.h"
#include "screens/menu/list_rules.h"

class TutorialPointer;
namespace style {
class Button;
}

// A pooled button of a list: a package or a level.
class ListEntry : public KSRecycler {
public:
    using STATE = EntryState;

    // A hand shows that this is the one to tap.
    void AnimateJellyTween();
    virtual void OnClick() = 0;

    void Release() override;

    Handle<style::Button> button;
    // The hand points just below and right of this.
    Handle<SceneObject> pointedAt;

protected:
    // A locked entry takes taps only from a developer.
    void AllowTaps(EntryState state);

private:
    // Made when it is first needed, as most entries never show it.
    Handle<TutorialPointer> pointer;
};

// An item of the pool, at that place in a list.
template <class Item>
Item& TakeFromPool(std::string_view templateName, SceneObject& parent, Place at) {
    Item& item = *Handle(KSPool::GetItem<Item>(templateName, parent));
    item.SetLocalPosition(at);
    item.SetLocalScale(1);
    return item;
}

template <class Item>
void ReturnToPool(std::vector<Handle<Item>>& items) {
    for (const auto& item : std::exchange(items, {}))
        if (item) KSPool::Abandon(*item);
}
