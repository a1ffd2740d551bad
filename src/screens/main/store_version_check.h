// Reads the game's version off its store page. The main screen asks StoreUpdateChecker instead; nothing starts these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace StoreVersionCheck {

// The app store's answer to a lookup.
struct AppInfo {
    struct Result {
        std::string version;
    };

    static std::optional<AppInfo> Parse(std::string_view json);

    int resultCount = 0;
    std::vector<Result> results;
};

// Empty when the page names none.
std::string VersionOnStorePage(std::string_view html);

// Each offers the update when the store's major or minor number is not ours. A failed request changes nothing.
Routine CheckStorePage();
Routine CheckAppStoreLookup();

// At most once a day.
void ShowUpdatePopup();

}  // namespace StoreVersionCheck
