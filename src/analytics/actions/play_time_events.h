#pragma once

#include "analytics/actions/action_event_base.h"
#include "analytics/actions/play_timer.h"

// Counts the minutes played, in steps of ten.
class PlayTimeEvent final : public ActionEventBase {
public:
    using ActionEventBase::ActionEventBase;

    void Start() override;

private:
    bool UpdateValue();

    PlayTimer timer{Key() + "_Accumultated"};
};

// The first day's play time as a conversion value: one a minute at first, then ever more slowly.
inline constexpr int kHighestConversionValue = 63;
inline constexpr char kFirstDaySecondsKey[] = "24SessionTime";
int GetPlayConversionValue(float totalSeconds);

// Counts the conversion values reached within a day of the installation.
class FirstDayPlayTimeEvent final : public ActionEventBase {
public:
    using ActionEventBase::ActionEventBase;

    void Start() override;

private:
    PlayTimer timer{kFirstDaySecondsKey};
};

// Sends the same values, and also 0, for a game that registers no action events.
class Skan {
public:
    static void Begin();

    Skan();

private:
    static void SendConversionValue(int value);

    PlayTimer timer{kFirstDaySecondsKey};
};
