#pragma once

#include <optional>

#include "analytics/logs/chance_clock.h"
#include "analytics/logs/common_log_event_sender.h"

// What the player made of an offer; CHANCE while there is no choice.
enum class Classification { REWARD = 0, INTERSTITIAL = 1, CHANCE = 3, USECOIN = 4 };
// How the offer came up.
enum class How { NONE, START_EXPOSURE, EVENT_EXPOSURE, LACK_OF_COIN, ICON_TOUCH };
enum class ChanceTimeStamp { OPEN, START, END, DONE };

namespace ExtString {
// Empty for a value that is no member.
std::string ToLowerString(Classification value);
std::string ToLowerString(How value);
}  // namespace ExtString

struct ChanceInfo {
    std::string classification, status, how, where, detailLocation, chanceTime, userCondition, holdingTime;
};

// Follows one offer from its showing, through the player's choice, to the end of what was chosen, and reports it as
// one "Chanceinfo" event.
class ChanceInfoLogger final : public ICommonLogger {
public:
    // An offer that is repeated is not reported unless the player takes it.
    ChanceInfoLogger(std::string where, How how, bool isRepeat);

    void ChanceClassfication(Classification classification, std::string detailLocation);
    // "success" marks a success.
    void EndProcessWith(const std::string& userCondition);
    void OnPauseChanged(bool isPaused) override;

    bool IsChanceState() const { return currentState == Classification::CHANCE; }
    bool IsEndTime() const { return currentTimeOn == ChanceTimeStamp::END; }
    bool IsDoneTime() const { return currentTimeOn == ChanceTimeStamp::DONE; }
    bool IsProcessing() const { return !IsEndTime() && !IsDoneTime(); }

    // Sent as "NULL" when there is none.
    std::optional<std::string> CustomContent = "";

private:
    ChanceInfo BuildUp(const std::string& userCondition) const;
    void Send(const ChanceInfo& info) const;

    std::string where, detailLocation;
    How how;
    bool isRepeat;
    Classification currentState = Classification::CHANCE;
    ChanceTimeStamp currentTimeOn = ChanceTimeStamp::OPEN;
    // Until the choice, without pauses; and from the choice on, with them, since a video pauses the game.
    ChanceClock exposure, holding;
};
