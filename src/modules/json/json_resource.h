#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/base/math.h"

// Hands a settings resource, parsed, to `read`. False when it is missing; also false, with an error in the log, when
// it is not JSON or `read` meets a value of the wrong kind.
bool ReadJsonResource(std::string_view name, const std::function<void(const nlohmann::ordered_json&)>& read);

// From "#RRGGBB" or "#RRGGBBAA"; any other text is black.
Color ColorFromJson(const nlohmann::ordered_json& json);
