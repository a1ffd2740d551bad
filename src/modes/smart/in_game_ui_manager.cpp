/*
 * Chooses what the topic plate tells: a level without a description falls back to its category,
 * even in the data set "C".
 */
#include "modes/smart/in_game_ui_manager.h"

#include "data/system_config.h"

namespace SmartMode {

void InGameUiManager::ShowTopic(const Data::Level& level, GameUtility::MODE mode) {
    if (mode == GameUtility::MODE::DEFAULT && SystemConfig::DataSet() == "C" && !level.description.empty())
        category->ShowDescription(level.description);
    else
        category->ShowCategory(static_cast<GameUtility::CATEGORY>(level.category));
}

}  // namespace SmartMode
