#include <iostream>

#include "app/host_options.h"
#include "app/start_up.h"
#include "device/launch_link.h"

int main(int argc, char** argv) try {
    HostOptions options = HostOptions::Parse({argv + 1, argv + argc});
    if (options.wantsHelp) {
        std::cout << "Usage: glyphwood [OPTIONS]\n\n" << HostOptions::kHelp;
        return 0;
    }
    device::launchLink = options.launchLink;
    Engine engine(std::move(options.engine));
    PrepareGame(engine);
    engine.Start();
    return engine.Run();
} catch (const std::exception& failure) {
    std::cerr << "glyphwood: " << failure.what() << '\n';
    return 1;
}
