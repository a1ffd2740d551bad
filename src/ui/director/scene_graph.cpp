/*
 * Loads the resource "SceneGraph" and turns its JSON into the list of engine scenes with their
 * screens and popups. Get reads the text and Parse builds the graph or throws; a JSON exception
 * ends as a logged error and an empty optional.
 */
#include "ui/director/scene_graph.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/io/resources.h"
#include "platform/diagnostics/debugger.h"

namespace KSCommon {
namespace {

using Json = nlohmann::ordered_json;

SceneGraph Parse(const std::string& text) {
    const std::vector<std::string> none;
    SceneGraph graph;
    // A missing key gives an empty value, while one of the wrong type throws.
    for (const Json& entry : Json::parse(text).value("uScenes", Json::array()))
        graph.uScenes.push_back({entry.value("name", ""), entry.value("scenes", none), entry.value("popups", none)});
    return graph;
}

void ReportError(const Json::exception& error, std::string_view textUpToIt) {
    const auto lines = Strings::Split(textUpToIt, '\n');
    Debugger::Error("SceneGraph JsonDeserializationException : {} on Line:{}  Col:{}", error.what(), lines.size(),
                    lines.back().size());
}

}  // namespace

std::optional<SceneGraph> SceneGraph::Get() {
    const auto text = Resources::Read("SceneGraph");
    if (!text) {
        Debugger::Error("SceneGraph.txt is not exist");
        return std::nullopt;
    }
    try {
        return Parse(*text);
    } catch (const Json::parse_error& error) {
        ReportError(error, text->substr(0, error.byte));
    } catch (const Json::exception& error) {
        ReportError(error, "");
    }
    return std::nullopt;
}

}  // namespace KSCommon
