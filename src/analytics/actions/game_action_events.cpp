/*
 * Builds the game's action events from one table, in which each row describes a lifetime counter
 * and names its first-day companion. The row's two keys tie the pair together, and a function
 * pointer in the row picks the counter's class. Settings are filled for one event at a time and
 * moved into its constructor; the caller owns the finished events.
 */
#include "analytics/actions/game_action_events.h"

#include "analytics/actions/action_event_cv30_base.h"
#include "analytics/actions/coin_price_event.h"
#include "analytics/actions/play_time_events.h"
#include "analytics/constants.h"

namespace {

namespace CV30 = AnalyticsBase::Constants::AEO_CV30_Events;
using EventPtr = std::unique_ptr<ActionEventBase>;

// Gives every event class the same plain function signature, so that a constexpr row can hold a
// pointer to it.
template <class Kind>
EventPtr Make(ActionEventSettings settings) {
    return std::make_unique<Kind>(std::move(settings));
}

// A lifetime counter and its first-day companion. The thresholds are `count` multiples of `step`.
struct Subject {
    const char *key, *companionKey;
    int step, count;
    EventPtr (*make)(ActionEventSettings) = Make<ActionEventBase>;
    CallResponsibility responsibility = CallResponsibility::PLATFORM;
    const char* description = "";
};

// The coin price thresholds are in hundredths, like the values of CoinPriceEvent: 500 is a total
// of 5.00 and 250 is 2.50. Rows that stop early take the defaults of Subject.
constexpr Subject kSubjects[] = {
    {AEO_Events::CLEAR_LEVEL, CV30::CLEAR_LEVEL, 10, 10, Make<ActionEventBase>, CallResponsibility::STUDIO,
     "- AEO_Events.CLEAR_LEVEL: Level clear 횟수"},
    {AEO_Events::CONTINUE, CV30::CONTINUE, 1, 10, Make<ActionEventBase>, CallResponsibility::STUDIO,
     "- AEO_Events.CONTINUE : total continue 횟수"},
    {AEO_Events::GAIN_COIN_PRICE, CV30::GAIN_COIN_PRICE, 500, 1, Make<CoinPriceEvent>},
    {AEO_Events::INTERSTITIAL, CV30::INTERSTITIAL, 1, 10},
    {AEO_Events::PLAY_TIME, CV30::PLAY_TIME, 10, 10, Make<PlayTimeEvent>},
    {AEO_Events::SESSION, CV30::SESSION, 1, 10},
    {AEO_Events::USE_COIN_PRICE, CV30::USE_COIN_PRICE, 250, 1, Make<CoinPriceEvent>},
    {AEO_Events::VIDEO, CV30::VIDEO, 1, 10},
};

ActionEventSettings WithThresholds(std::string key, int step, int count) {
    ActionEventSettings settings{.key = std::move(key), .usePostfix = true, .useInterpolation = true};
    // Step 10 with count 10 allows 10, 20 and so on to 100; step 500 with count 1 allows just 500.
    for (int i = 1; i <= count; ++i) settings.allowedPostfixes.push_back(i * step);
    return settings;
}

EventPtr MakeCounter(const Subject& subject) {
    ActionEventSettings settings = WithThresholds(subject.key, subject.step, subject.count);
    settings.responsibility = subject.responsibility;
    settings.description = subject.description;
    settings.useSendWithOnChangeValue = true;
    return subject.make(std::move(settings));
}

EventPtr MakeFirstDayPlayTime() {
    // Thresholds 1 to 63, one for each conversion value above 0.
    ActionEventSettings settings = WithThresholds(AEO_Events::FIRSTDAY_PLAY_TIME, 1, kHighestConversionValue);
    settings.type = ActionEventType::INST;
    return Make<FirstDayPlayTimeEvent>(std::move(settings));
}

}  // namespace

// Two passes over the eight rows, with the first-day play time between them: 8 + 1 + 8 = 17
// events. Joining the passes into one would change the order of their start.
std::vector<EventPtr> MakeGameActionEvents() {
    std::vector<EventPtr> events;
    for (const Subject& subject : kSubjects)
        events.push_back(std::make_unique<ActionEventCV30Base>(subject.companionKey, subject.key));
    events.push_back(MakeFirstDayPlayTime());
    for (const Subject& subject : kSubjects) events.push_back(MakeCounter(subject));
    return events;
}
