#pragma once

#include "app/host_options.h"
#include "driver/script.h"

namespace drive {

// How the driver was asked to run, by its command line and by its script's first line.
struct Options {
    static const char* const kHelp;

    // Throws std::invalid_argument.
    static Options Parse(const std::vector<std::string>& arguments);
    // Replaces this process by a driver with the same options and data, which runs the rest of the script.
    [[noreturn]] void Relaunch(DateTime now) const;

    HostOptions host;
    Script script;
    std::string country;
    bool isScenario = false;
    // Most scripts are about something else, so unless they ask, consent has been given and no interstitial loads.
    bool asksConsent = false, showsInterstitials = false;
    // A logged error or assert is a failure, unless it contains one of the allowed texts.
    bool isStrict = false;
    std::vector<std::string> allowedErrors;
    // See witness.h.
    std::filesystem::path witnessFile;
    // The data folder was made for this run, and goes with it.
    bool ownsDataFolder = false;
    // The command line.
    std::vector<std::string> arguments;
};

// "yyyy-MM-dd HH:mm:ss". Throws std::invalid_argument.
DateTime ParseTime(const std::string& text);

}  // namespace drive
