/*
 * Keeps one flat list of commands, each entry sharing ownership of its provider.
 */
#include "devtools/cheatpad/cheat_manager.h"

#include "platform/diagnostics/debugger.h"

namespace VantorModule::CheatPad {

void CheatManager::AddCheatButtons(const std::shared_ptr<ICheatProvider>& caller) {
    if (!caller || std::ranges::count(cheatInfos, caller, &CheatInfo::caller) > 0) return;
    // Cheats() returns a fresh list, so its parts can be moved out.
    for (auto& [attribute, method] : caller->Cheats()) {
        Debugger::Debug("attribute: " + attribute.ButtonName);
        cheatInfos.push_back({caller, std::move(method), std::move(attribute)});
    }
}

void CheatManager::RemoveCheatButtons(const ICheatProvider& caller) {
    // Compares addresses only, since erasing may release the provider itself.
    std::erase_if(cheatInfos, [address = &caller](const CheatInfo& info) { return info.caller.get() == address; });
}

}  // namespace VantorModule::CheatPad
