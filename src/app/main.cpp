#include <iostream>

#include "app/game_start.h"
#include "app/host_options.h"
#include "device/app_info.h"
#include "device/launch_link.h"
#include "engine/loop/message_window.h"

namespace {

void Complain(const std::string& reason) { std::cerr << "glyphwood: " << reason << '\n'; }

}  // namespace

// A bad option is for whoever typed it, in the terminal. A game that cannot start says so in a message window as
// well, as a game started from the desktop has nobody reading its terminal.
int main(int argc, char** argv) try {
    HostOptions options = HostOptions::Parse({argv + 1, argv + argc});
    if (options.wantsHelp) {
        std::cout << "Usage: glyphwood [OPTIONS]\n\n" << HostOptions::kHelp;
        return 0;
    }
    device::launchLink = options.launchLink;
    const GameStart start = StartGame(std::move(options.engine));
    if (!start.engine) {
        Complain(start.failure);
        engine::ShowMessageWindow(device::AppInfo::kName, start.failure);
        return 1;
    }
    return start.engine->Run();
} catch (const std::exception& failure) {
    Complain(failure.what());
    return 1;
}
