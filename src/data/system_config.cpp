/*
 * Keeps the name of the chosen data set, and tells whether a mode is open by looking up its gate
 * package in the level data at each call.
 */
#include "data/system_config.h"

#include "data/levels/data_container.h"
#include "engine/loop/application.h"

namespace SystemConfig {
namespace {

std::string dataSet;

bool IsPackageClear(int packIdx) {
    const Data::Package* package = Root::Data().FindPackage(packIdx);
    // A gate package that the data lacks counts as not cleared, so its mode stays locked.
    return package && package->record().isClear;
}

}  // namespace

const std::string& DataSet() { return dataSet; }

void SetDataSet(std::string name) {
    // Has to come before the move, after which name no longer holds the text.
    Root::SetPostfix(name);
    dataSet = std::move(name);
}

float ScreenRatio() { return Display::Aspect(); }

bool IsUnlockDailyMission() { return IsPackageClear(kDailyMissionGatePackage); }

bool IsUnlockExtreme() { return IsPackageClear(kExtremeGatePackage); }

}  // namespace SystemConfig
