/*
 * Defines the rows that the solver and the play recorder write. Callers share them as read-only
 * SheetRow pointers and see just the base: its GetValue gives the columns, and its level, move
 * counts and end result also feed the batch log.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/kit/point.h"

// One row of a sheet: a header, or the result of a play.
struct IBaseSheetData {
    virtual ~IBaseSheetData() = default;

    // One text a column.
    virtual std::vector<std::string> GetValue() const = 0;
    // Virtual so that a result can derive the text from its own data; callers should use this, not
    // the field.
    virtual std::string EndResult() const { return endResult; }

    int LevelIndex = 0;
    int InitialMoveCount = 0;
    int UsedMoveCount = 0;
    std::string endResult;
};
using SheetRow = std::shared_ptr<const IBaseSheetData>;

struct SolverResult final : IBaseSheetData {
    std::vector<std::string> GetValue() const override;

    int RetryCount = 0;
};

// The names of a Match3SolverResult's columns.
struct Match3SolverHeader final : IBaseSheetData {
    std::vector<std::string> GetValue() const override;
};

// The order is that of the names in Match3SolverResult::EndResult, so a new reason needs a name at
// the same position there.
enum class Match3GameEndReason { WIN, MOVE, TIME_BOMB, CANCEL };

struct Match3SolverResult final : IBaseSheetData {
    using Counts = std::vector<std::pair<std::string, int>>;

    std::vector<std::string> GetValue() const override;
    // Built from CustomEndResult; the inherited endResult is not read.
    std::string EndResult() const override;

    std::string RepoId;
    Match3GameEndReason CustomEndResult = Match3GameEndReason::WIN;
    int ShuffleCount = 0;
    // Pairs of a name and a count, written in the order they were added.
    Counts LeftMissions, LeftEntities;
    std::vector<Point> MoveCoordinates;
    int CascadeCount = 0, MaxCascadeCount = 0, StarCount = 0, DynamicDifficulty = 0;
};
