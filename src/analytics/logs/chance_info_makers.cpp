/*
 * Turns the start and end inputs of an offer's steps into report fields. Each maker casts an input
 * to the kind it takes, ignores the rest, and keeps texts and times in its own chanceInfo until
 * BuildUp hands some of them over. ChanceMaker blanks the holding fields of the report, while
 * HoldingMaker overwrites four fields and leaves the others, so on a shared report the exposure
 * must be built first.
 */
#include "analytics/logs/chance_info_makers.h"

#include <initializer_list>

namespace {

constexpr char Success[] = "success";
constexpr char Fail[] = "fail";

using Fields = std::initializer_list<std::string ChanceInfo::*>;

// Fields in neither list keep what the report already held. Emptying comes second, so a field in
// both lists would end up empty.
void Copy(const ChanceInfo& from, ChanceInfo& to, Fields copied, Fields emptied) {
    for (const auto field : copied) to.*field = from.*field;
    for (const auto field : emptied) (to.*field).clear();
}

void StartAs(Classification type, ChanceInfo& chanceInfo, ChanceClock& clock) {
    clock.WorkOn();
    chanceInfo.classification = ExtString::ToLowerString(type);
    // Fail stands until a HoldingMaker ends with "success"; ChanceMaker has no step that raises
    // it.
    chanceInfo.status = Fail;
}

}  // namespace

void ChanceMaker::BuildUp(ChanceInfo& info) const {
    Copy(chanceInfo, info,
         {&ChanceInfo::classification, &ChanceInfo::status, &ChanceInfo::how, &ChanceInfo::where,
          &ChanceInfo::chanceTime},
         {&ChanceInfo::detailLocation, &ChanceInfo::userCondition, &ChanceInfo::holdingTime});
}

void ChanceMaker::StartProcess(const IChanceInformative* input) {
    const auto* open = dynamic_cast<const OpenIn*>(input);
    if (!open) return;
    StartAs(type, chanceInfo, clock);
    chanceInfo.how = ExtString::ToLowerString(open->how);
    chanceInfo.where = open->where;
}

void ChanceMaker::EndProcess(const IChanceInformative* input) {
    if (!dynamic_cast<const EndOut*>(input)) return;
    clock.Stop();
    chanceInfo.chanceTime = clock.CalcTime();
}

void ChanceMaker::OnPauseChanged(bool isPaused) {
    if (isPaused)
        clock.Stop();
    else
        clock.WorkOn();
}

void HoldingMaker::BuildUp(ChanceInfo& info) const {
    Copy(chanceInfo, info,
         {&ChanceInfo::classification, &ChanceInfo::status, &ChanceInfo::detailLocation, &ChanceInfo::holdingTime}, {});
}

void HoldingMaker::StartProcess(const IChanceInformative* input) {
    const auto* start = dynamic_cast<const StartIn*>(input);
    if (!start) return;
    StartAs(type, chanceInfo, clock);
    chanceInfo.where = start->where;
    chanceInfo.detailLocation = start->detailLocation;
}

void HoldingMaker::EndProcess(const IChanceInformative* input) {
    const auto* end = dynamic_cast<const EndOut*>(input);
    if (!end) return;
    clock.Stop();
    chanceInfo.holdingTime = clock.CalcTime();
    chanceInfo.userCondition = end->userCondition;
    if (end->userCondition == Success) chanceInfo.status = Success;
}

void InterstitialMaker::BuildUp(ChanceInfo& info) const {
    Copy(chanceInfo, info,
         {&ChanceInfo::classification, &ChanceInfo::how, &ChanceInfo::status, &ChanceInfo::where,
          &ChanceInfo::userCondition, &ChanceInfo::holdingTime},
         {&ChanceInfo::detailLocation, &ChanceInfo::chanceTime});
}

void InterstitialMaker::StartProcess(const IChanceInformative* input) {
    // The base ignores a foreign input silently, so without this check the fields below would be
    // cleared all the same.
    if (!dynamic_cast<const StartIn*>(input)) return;
    HoldingMaker::StartProcess(input);
    chanceInfo.chanceTime.clear();
    // The base has just taken this from the input, so it can be cleared only after that call.
    chanceInfo.detailLocation.clear();
}
