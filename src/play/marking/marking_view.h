#pragma once

#include "play/marking/marking_display.h"

void RegisterMarkingTemplate();

MarkingLines& AddMarkingLines(SceneObject& parent);

struct MarkingDisplaySpec {
    bool hasDescription;
    // The room for the indicator's word and the description; longer texts shrink.
    float textWidth;
};
MarkingDisplay& AddMarkingDisplay(SceneObject& parent, MarkingDisplaySpec recipe);
