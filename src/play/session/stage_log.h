#pragma once

#include <string>
#include <string_view>

#include "data/levels/level_ref.h"

// Tells analytics which level is played and how it ended.
namespace StageLog {

// The stage started last, for the cheat pad.
inline std::string authorInfo;

// "SERIES/000_PACKAGE/LEVEL@AUTHOR", with the level counted from 1 and the package's underscores dropped.
std::string StageName(std::string_view series, int packageNumber, std::string_view packageName, int levelIdx,
                      std::string_view author);
std::string AuthorOrUnknown(const Data::Level& level);

void Start(const std::string& stageName, int wordCount);
void End(bool isCleared, int foundCount);
// Attribution hears when the first and the eleventh level start.
void LogAttributionLevel(const LevelRef& level);

}  // namespace StageLog
