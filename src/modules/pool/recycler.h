#pragma once

#include "engine/scene/scene_object.h"

enum class RECYCLE_STATE { ABANDONED, PREPARED, OCCUPIED };

// The component on the root of every pooled object.
class Recycler : public Component {
public:
    virtual bool IsRecycleable() const { return !IsActiveSelf(); }
    // When handed back. An override stops its animations, clears its state and calls this last.
    virtual void Release() { SetActive(false); }
    // When taken.
    virtual void Reset() { SetActive(true); }

    bool IsPrepared() const { return State == RECYCLE_STATE::PREPARED && IsRecycleable(); }

    RECYCLE_STATE State = RECYCLE_STATE::PREPARED;
};

// What the game's pooled classes derive from, and what a template without behaviour of its own carries.
class KSRecycler : public Recycler {};
