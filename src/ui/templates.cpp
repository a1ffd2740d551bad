#include "ui/templates.h"

#include "ui/coins/coin_counter.h"
#include "ui/transitions/gui_scene_spotlight.h"

void RegisterUiTemplates() {
    RegisterCoinTemplates();
    GUISceneSpotlight::RegisterTemplates();
}
