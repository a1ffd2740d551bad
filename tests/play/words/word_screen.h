#pragma once

#include "data/levels/data_container.h"
#include "engine/base/strings.h"
#include "play/board/board_view.h"
#include "play/effects/effects_view.h"
#include "play/marking/marking_view.h"
#include "play/words/keyword_board_view.h"
#include "support/frames.h"
#include "ui/templates.h"

namespace test {

// Words that lie nowhere in particular, from "ONE,TWO".
inline std::vector<Data::Keyword> Unplaced(std::string_view list) {
    std::vector<Data::Keyword> words;
    for (const std::string& text : Strings::Split(list, ','))
        if (!text.empty()) words.push_back({text});
    return words;
}

// Makes a package of that one level, five times over and once as a bonus, the game's data.
inline const Data::Level& InstallLevel(Data::Level level) {
    RegisterUiTemplates();
    RegisterBoardTemplates();
    RegisterMarkingTemplate();
    RegisterEffectTemplates();
    auto root = std::make_unique<Data::Root>();
    root->packages.emplace_back().name = "TEST";
    root->packages[0].levels.assign(5, level);
    root->packages[0].bonuses = {level};
    Root::SetStaticInstance(std::move(root));
    return Root::Data().packages[0].levels[0];
}

}  // namespace test
