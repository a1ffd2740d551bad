#pragma once

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"

// A pile of coins and its amount on a bubble that points down at its place on the reward bar. Two-digit amounts fit the
// bubble's own width; a longer one widens it, with the same room on either side.
struct BonusBubble {
    SceneObject& root;
    Sprite& coins;
    Label& amount;
};
// The pile grows with the rank, up to 4. The tip lies 0.47 below the origin.
BonusBubble AddBonusBubble(SceneObject& parent, Place at, int rank, int coins);
