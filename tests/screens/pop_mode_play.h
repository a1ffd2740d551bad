#pragma once

#include <string>
#include <utility>

#include "data/levels/data_container.h"
#include "play/board/board_view.h"
#include "play/effects/effects_view.h"
#include "play/marking/marking_view.h"
#include "play/pop/play_scene_view.h"
#include "screens/clear/clear_pop_mode_popup.h"
#include "ui/templates.h"

namespace test {

// A level of 6 by 6 whose one word, CAT, starts at the top left.
inline Data::Level CatLevel(std::string key) {
    Data::Level level;
    level.key = std::move(key);
    level.size = 6;
    level.board = "CAT" + std::string(33, 'X');
    level.keywords = {{"CAT", {0, 0, DIRECTION::E}}};
    return level;
}

// The package MEADOW, of that many such levels.
inline Data::Package& AddCatPackage(Data::Root& root, int levels) {
    Data::Package& package = root.packages.emplace_back();
    package.key = package.name = package.display = package.group = "MEADOW";
    for (char key = 'a'; key < 'a' + levels; ++key) package.levels.push_back(CatLevel(std::string(1, key)));
    return package;
}

// The pop-mode screen and its clear popup, with the templates that they are made of.
inline void BuildPopModePlay() {
    RegisterUiTemplates();
    RegisterBoardTemplates();
    RegisterMarkingTemplate();
    RegisterEffectTemplates();
    BuildPopModePlayScene();
    BuildClearPopModePopup();
}

}  // namespace test
