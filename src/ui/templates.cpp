/*
 * Registers the coin templates, then those of the scene spotlight.
 */
#include "ui/templates.h"

#include "ui/coins/coin_counter.h"
#include "ui/director/gui_scene_spotlight.h"

void RegisterUiTemplates() {
    RegisterCoinTemplates();
    GUISceneSpotlight::RegisterTemplates();
}
