/*
 * Stores the stage name in the preferences and writes them out at once; the session is only joined
 * on when the name is read, never stored.
 */
#include "analytics/logs/marrowby_stage.h"

#include "engine/io/prefs.h"

namespace MarrowbyStage {
namespace {

constexpr char kStageNameKey[] = "MARROWBY_STAGE_NAME_KEY";

}  // namespace

std::string StageName() { return Prefs::GetString(kStageNameKey) + (Session.empty() ? "" : "&" + Session); }

void SetStageName(std::string_view stageName) {
    Prefs::SetString(kStageNameKey, stageName);
    Prefs::Save();
}

}  // namespace MarrowbyStage
