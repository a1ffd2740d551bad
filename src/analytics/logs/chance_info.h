#pragma once

#include <string>
#include <utility>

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

// The texts of one offer's report.
struct ChanceInfo {
    std::string classification, status, how, where, detailLocation, chanceTime, userCondition, holdingTime;
};

// One step of an offer, as the piece that measures it hears of it.
class IChanceInformative {
public:
    virtual ~IChanceInformative() = default;

    virtual ChanceTimeStamp Time() const = 0;
    virtual ::Classification Classification() const = 0;
};

// What every step tells besides its own fields.
template <ChanceTimeStamp step>
class ChanceStepOf : public IChanceInformative {
public:
    ChanceTimeStamp Time() const override { return step; }
    ::Classification Classification() const override { return classification; }

protected:
    explicit ChanceStepOf(::Classification classification) : classification(classification) {}

private:
    const ::Classification classification;
};

// The offer is shown.
class OpenIn final : public ChanceStepOf<ChanceTimeStamp::OPEN> {
public:
    OpenIn(::Classification classification, ::How how, std::string where)
        : ChanceStepOf(classification), how(how), where(std::move(where)) {}

    const ::How how;
    const std::string where;
};

// The player chose.
class StartIn final : public ChanceStepOf<ChanceTimeStamp::START> {
public:
    StartIn(::Classification classification, std::string detailLocation)
        : ChanceStepOf(classification), detailLocation(std::move(detailLocation)) {}

    const std::string detailLocation;
    // A choice is made where its offer was shown, so it has no place of its own to tell.
    const std::string where;
};

// What was chosen came to an end, or the offer went away without a choice.
class EndOut final : public ChanceStepOf<ChanceTimeStamp::END> {
public:
    EndOut(::Classification classification, std::string userCondition)
        : ChanceStepOf(classification), userCondition(std::move(userCondition)) {}

    const std::string userCondition;
};
