#pragma once

#include <string_view>

enum class LOG_FROM {
    NONE,
    TUTORIAL,
    STAGE_CLEAR,
    UNLOCK_PACKAGE,
    HIDDEN_WORD_LETTER_REWARD,
    BONUS_WORD_LETTER,
    CLEAR,
    CLEAR_BONUS_CHALLENGE,
    CLEAR_POPUP_MODE,
    CLEAR_PRO_MODE,
    HIDDEN_WORD_REWARD,
    ON_PLAYING,
    DAILY_SPIN,
};

enum class LOG_TYPE { SUPPLY, CONSUMPTION };
enum class LOG_ITEM { NONE, COIN, HINT, WAND, PIN_WHEEL };

// The "Economy" event: the money value of each gain and use. Sent once the wallet has changed and been saved, together
// with MarrowbyCustomLogger's row.
namespace EconomyLog {

// `where` stands in for the origin NONE.
void SendEconomyLog(LOG_FROM from, LOG_TYPE logType, std::string_view item, int quantity, std::string_view where = {});
LOG_ITEM GetItem(std::string_view value);

}  // namespace EconomyLog
