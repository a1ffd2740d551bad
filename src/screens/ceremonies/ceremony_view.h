#pragma once

#include "screens/ceremonies/group_clear_animation.h"
#include "screens/ceremonies/hidden_words_collect_animation.h"

// The size at which the ceremony's badge lands on a group's card.
inline constexpr float kClearBadgeSide = 1.35f;

// Both cover their screen, and are hidden until played.
GroupClearAnimation& AddGroupClearAnimation(SceneObject& screen);
HiddenWordsCollectAnimation& AddHiddenWordsCollectAnimation(SceneObject& screen, CoinCounter& coinCounter);
