#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KSCommon {

// Which screens and popups each engine scene holds, as the resource "SceneGraph" lists them.
struct SceneGraph {
    struct EngineScene {
        std::string name;
        std::vector<std::string> scenes;
        std::vector<std::string> popups;
    };

    // Reads the resource anew. None, with an error in the log, when it is missing or malformed.
    static std::optional<SceneGraph> Get();

    std::vector<EngineScene> uScenes;
};

}  // namespace KSCommon
