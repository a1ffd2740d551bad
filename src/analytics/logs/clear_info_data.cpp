/*
 * Turns one run of a level into the values of its event. The small methods work out one value each
 * from Main, OnStart and OnFinish, with a fallback for a run that lacks a start or a finish, and
 * SendLog puts them in a fixed order. Values have a length limit: missions are cut to it, while
 * long item lists move to events sent after the main one.
 */
#include "analytics/logs/clear_info_data.h"

#include <fmt/format.h>

#include "analytics/core/analytics_utils.h"
#include "analytics/logs/log_helper.h"
#include "analytics/logs/marrowby_stage.h"
#include "engine/base/strings.h"

namespace {

constexpr size_t kLongestValue = 99;

std::string MissionsOf(const ClearInfoData& data) {
    if (!data.OnStart || !data.OnFinish) return "NULL";
    return Strings::Left(
        ClearInfoData::MakeMissionInfo(data.OnStart->startMissionInfo, data.OnFinish->finishMissionInfos),
        kLongestValue);
}

// Takes a copy, so the run keeps its bare ids. The count is the wallet's at the time of sending:
// "hammer" with 3 held gives "hammer_3".
std::string WithWalletCounts(std::vector<std::string> itemIds) {
    for (std::string& id : itemIds) id = fmt::format("{}_{}", id, CommonLog::walletItemCount(id));
    return Strings::Join(itemIds, "/");
}

void SendInPieces(const std::string& logName, const std::string& stageName, const std::string& list) {
    auto values = AnalyticsUtils::SplitStrByPartLen(list, kLongestValue);
    // back() needs the split to give at least one piece, even for an empty list.
    if (values.back().empty()) values.pop_back();
    values.insert(values.begin(), stageName);
    LogHelper::Log(logName, values);
}

}  // namespace

std::string ClearInfoData::MakeMissionInfo(const ClearMissions& prev, const ClearMissions& cur) {
    if (!prev || !cur || prev->size() != cur->size()) return {};
    std::vector<std::string> entries;
    // Missions pair by position and the name comes from prev: "red" with 10 before and 4 after
    // gives "red_10_4".
    for (size_t i = 0; i < prev->size(); ++i)
        entries.push_back(fmt::format("{}_{}_{}", (*prev)[i].Name, (*prev)[i].Count, (*cur)[i].Count));
    return Strings::Join(entries, "/");
}

std::string ClearInfoData::StageName() const { return Main.stageName ? *Main.stageName : MarrowbyStage::StageName(); }
double ClearInfoData::PlayTime() const { return OnStart && OnFinish ? OnFinish->playEnd - OnStart->playStart : 0; }
int ClearInfoData::ClearState() const { return static_cast<int>(OnFinish ? OnFinish->winInfo : WinInfo::CANCEL); }

std::string ClearInfoData::StarInfo() const {
    // A first try that ends with 3 stars gives "-1_3".
    return fmt::format("{}_{}", OnStart && !OnStart->IsLastLv ? OnStart->previousStar : -1,
                       OnFinish ? OnFinish->currentStar : -1);
}

std::string ClearInfoData::MoveInfo() const {
    if (!OnStart || !OnFinish) return "0_0_0_0";
    // Widened so that the sum cannot overflow an int. Given 20, earned 5 and left 3 make 22 used:
    // "20_5_22_3".
    const int64_t given = OnStart->givenMove, earned = Main.earnMoveCount, left = OnFinish->leftMove;
    return fmt::format("{}_{}_{}_{}", given, earned, given + earned - left, left);
}

void ClearInfoData::SendLog() const {
    const std::string used = Strings::Join(Main.usedItems, "/");
    const std::string held = WithWalletCounts(Main.inventoryItems);
    // One list of length 100 is enough to send both in pieces; 99 still fits.
    const bool listsFit = std::max(AnalyticsUtils::Length(used), AnalyticsUtils::Length(held)) <= kLongestValue;

    LogHelper::Log(
        CommonLog::Constants::ClearInfoEventName,
        {std::to_string(ClearState()), fmt::format("{:.2f}", PlayTime()), StageName(), StarInfo(), Narrowness(),
         MoveInfo(), MissionsOf(*this), std::to_string(Main.continueCount), Main.failReason.value_or(""),
         std::to_string(ScoreInfo()), Main.assetBundleVersion.value_or(""), Main.dynamicDifficulty.value_or(""),
         listsFit ? used : "next", listsFit ? held : "next", Main.customData});
    if (listsFit) return;
    SendInPieces("Clearinfo_usedItems", StageName(), used);
    SendInPieces("Clearinfo_inventoryItems", StageName(), held);
}
