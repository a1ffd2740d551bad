/*
 * Turns headers and play results into the texts of a sheet row, one per column. The loggers call
 * GetValue without knowing the kind of row, so the order of the texts alone ties a value to its
 * column.
 */
#include "devtools/solver/sheet_data.h"

#include <fmt/format.h>

#include "device/app_info.h"
#include "devtools/solver/solver_manager.h"
#include "engine/base/strings.h"

using std::to_string;

namespace {

// "red:2,blue:0"
std::string JoinPairs(const auto& pairs) {
    // Takes any range whose elements split into two parts, which lets it serve both the named
    // counts and the points of the moves. An empty range gives an empty text, so the column stays
    // in place.
    std::vector<std::string> texts;
    for (const auto& [first, second] : pairs) texts.push_back(fmt::format("{0}:{1}", first, second));
    return Strings::Join(texts, ",");
}

}  // namespace

std::vector<std::string> SolverResult::GetValue() const {
    return {to_string(LevelIndex), EndResult(), to_string(RetryCount), to_string(InitialMoveCount),
            to_string(UsedMoveCount)};
}

// These names must keep the order and number of the texts in Match3SolverResult::GetValue; a
// column added to one belongs at the same place in the other.
std::vector<std::string> Match3SolverHeader::GetValue() const {
    return {"RepoId",           "AppVersion",    "LevelIndex",      "TryNumber",    "EndResult",
            "InitialMoveCount", "UsedMoveCount", "ShuffleCount",    "LeftMissions", "LeftEntities",
            "MoveCoordinates",  "CascadeCount",  "MaxCascadeCount", "StarCount",    "DynamicDifficulty"};
}

std::string Match3SolverResult::EndResult() const {
    // Indexed by the value of Match3GameEndReason, so the order must match the enum: TIME_BOMB is
    // 2 and gives the third name. A value beyond the list makes at() throw.
    constexpr std::array kNames{"WIN", "MOVE", "TIME_BOMB", "CANCEL"};
    return kNames.at(static_cast<size_t>(CustomEndResult));
}

std::vector<std::string> Match3SolverResult::GetValue() const {
    const int tryNumber = SolverManager::Instance().CurrentPlayCount() + 1;
    return {RepoId,
            device::AppInfo::kVersion,
            to_string(LevelIndex),
            to_string(tryNumber),
            EndResult(),
            to_string(InitialMoveCount),
            to_string(UsedMoveCount),
            to_string(ShuffleCount),
            JoinPairs(LeftMissions),
            JoinPairs(LeftEntities),
            JoinPairs(MoveCoordinates),
            to_string(CascadeCount),
            to_string(MaxCascadeCount),
            to_string(StarCount),
            to_string(DynamicDifficulty)};
}
