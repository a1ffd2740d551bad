/*
 * Offers the setup of the pooled effects and the banner's builder.
 */
#pragma once

#include "play/effects/warning_duplicate_ex_word.h"

void RegisterEffectTemplates();

WarningDuplicateExWord& AddDuplicateWarning(SceneObject& parent, Place at);
