#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/util/singleton.h"

namespace VantorModule::CheatPad {

struct CheatAttribute {
    std::string ButtonName;
};

// Something with commands for the "Cheat" tab: `return {{{"Add coins"}, [this] { AddCoins(); }}};`
class ICheatProvider {
public:
    virtual ~ICheatProvider() = default;
    virtual std::vector<std::pair<CheatAttribute, Action>> Cheats() = 0;
};

struct CheatInfo {
    std::shared_ptr<ICheatProvider> caller;
    Action method;
    CheatAttribute attribute;
};

// The registry of cheat commands. It keeps their providers alive.
class CheatManager final : public Singleton<CheatManager> {
public:
    // Once for each provider.
    void AddCheatButtons(const std::shared_ptr<ICheatProvider>& caller);
    void RemoveCheatButtons(const ICheatProvider& caller);
    // In the order of registration.
    const std::vector<CheatInfo>& GetCheatInfos() const { return cheatInfos; }

private:
    std::vector<CheatInfo> cheatInfos;
};

}  // namespace VantorModule::CheatPad
