#pragma once

#include "analytics/logs/chance_clock.h"
#include "analytics/logs/chance_info.h"

// Measures one step of an offer on a clock of its own, and writes its part of the report. A step it does not take,
// or none, changes nothing.
class ChanceInfoMaker {
public:
    explicit ChanceInfoMaker(Classification type) : type(type) {}
    virtual ~ChanceInfoMaker() = default;

    // Copies this maker's part into the report being built.
    virtual void BuildUp(ChanceInfo& info) const = 0;
    virtual void StartProcess(const IChanceInformative* input) = 0;
    virtual void EndProcess(const IChanceInformative* input) = 0;
    virtual void OnPauseChanged(bool /*isPaused*/) {}

protected:
    const Classification type;
    ChanceInfo chanceInfo;
};

// The exposure: from the showing of the offer to the player's choice, without the time the game spent paused. Takes
// an OpenIn to start and an EndOut to end.
class ChanceMaker final : public ChanceInfoMaker {
public:
    ChanceMaker() : ChanceInfoMaker(Classification::CHANCE) {}

    void BuildUp(ChanceInfo& info) const override;
    void StartProcess(const IChanceInformative* input) override;
    void EndProcess(const IChanceInformative* input) override;
    void OnPauseChanged(bool isPaused) override;

private:
    ChanceClock clock;
};

// What the player chose, held from the first choice of it to its end. Pauses count, since a video pauses the game,
// and so does the time spent on another choice in between. Takes a StartIn to start and an EndOut to end.
class HoldingMaker : public ChanceInfoMaker {
public:
    void BuildUp(ChanceInfo& info) const override;
    void StartProcess(const IChanceInformative* input) override;
    void EndProcess(const IChanceInformative* input) override;

protected:
    using ChanceInfoMaker::ChanceInfoMaker;

private:
    ChanceClock clock;
};

class RewardMaker final : public HoldingMaker {
public:
    RewardMaker() : HoldingMaker(Classification::REWARD) {}
};

class UseCoinMaker final : public HoldingMaker {
public:
    UseCoinMaker() : HoldingMaker(Classification::USECOIN) {}
};

// Nobody chooses an interstitial at a place of the offer, so it reports neither the exposure nor a detail location,
// but tells how it ended.
class InterstitialMaker final : public HoldingMaker {
public:
    InterstitialMaker() : HoldingMaker(Classification::INTERSTITIAL) {}

    void BuildUp(ChanceInfo& info) const override;
    void StartProcess(const IChanceInformative* input) override;
};
