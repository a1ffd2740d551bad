#pragma once

#include <nlohmann/json_fwd.hpp>

// Where a tracing service would be told about the app and the device. This game ships none.
namespace VantorPlatform::Diagnostics::TraceListener {

inline void Init(const nlohmann::ordered_json& /*parameters*/) {}

}  // namespace VantorPlatform::Diagnostics::TraceListener
