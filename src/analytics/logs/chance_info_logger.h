#pragma once

#include <map>
#include <memory>
#include <optional>

#include "analytics/logs/chance_info.h"
#include "analytics/logs/common_log_event_sender.h"

class ChanceInfoMaker;

// Follows one offer from its showing, through the player's choice, to the end of what was chosen, and reports it as
// one "Chanceinfo" event. Each step is measured by a maker of its own.
class ChanceInfoLogger final : public ICommonLogger {
public:
    // An offer that is repeated is not reported unless the player takes it.
    ChanceInfoLogger(std::string where, How how, bool isRepeat);
    ChanceInfoLogger(const ChanceInfoLogger&) = delete;
    ~ChanceInfoLogger() override;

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
    ChanceInfoMaker* MakerOf(Classification classification) const;
    ChanceInfo BuildUp() const;
    void Send(const ChanceInfo& info) const;

    std::map<Classification, std::unique_ptr<ChanceInfoMaker>> makers;
    bool isRepeat;
    Classification currentState = Classification::CHANCE;
    ChanceTimeStamp currentTimeOn = ChanceTimeStamp::OPEN;
};

// Holds nothing: an interstitial's chance is followed by ChanceInfoLogger, as any other is.
class IntertitialChanceInfoLogger {};
