#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/event.h"

// The resource "torvik.configuration": which servers this build talks to, as one section for each service in each
// environment. Every failure is logged and gives nothing.
namespace VantorPlatform::TorvikConfig {

enum class Environment { Staging, Production };

namespace EnvironmentsString {
std::string From(Environment env);
// Staging for any text but "production".
Environment ToEnv(std::string_view envString);
}  // namespace EnvironmentsString

// The services' keys within an environment.
namespace ConfigKey {
// Accounts.
inline constexpr char Orvane[] = "orvane";
inline constexpr char Wrenfold[] = "wrenfold";
// Gifts.
inline constexpr char Tollimer[] = "tollimer";
inline constexpr char Caskley[] = "caskley";
inline constexpr char Ternow[] = "ternow";
inline constexpr char Yarrick[] = "yarrick";
}  // namespace ConfigKey

// A service that is handed its section.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual void SetConfig(Environment env, const nlohmann::ordered_json& config) = 0;
};

namespace JsonConverter {

inline std::string Serialize(const nlohmann::ordered_json& o) { return o.dump(); }
inline std::string SerializePretty(const nlohmann::ordered_json& o) { return o.dump(2); }

template <class T>
T Deserialize(std::string_view jsonString) {
    return nlohmann::ordered_json::parse(jsonString).get<T>();
}

}  // namespace JsonConverter

namespace ConfigManager {

inline Event<Environment> OnChangeTargetEnvironment;

// The file's, until another is set.
Environment TargetEnvironment();
void SetTargetEnvironment(Environment env);
std::optional<std::vector<std::string>> TargetServices();

// Hands the section to the reader, if there is one, and logs what the reader throws.
void ReadSection(Environment env, const std::string& key,
                 const std::function<void(const nlohmann::ordered_json&)>& reader);

template <class T>
std::optional<T> GetConfig(Environment env, const std::string& key) {
    std::optional<T> config;
    ReadSection(env, key, [&](const nlohmann::ordered_json& section) { config = section.get<T>(); });
    return config;
}

template <class T>
std::optional<T> GetConfig(const std::string& key) {
    return GetConfig<T>(TargetEnvironment(), key);
}

}  // namespace ConfigManager

}  // namespace VantorPlatform::TorvikConfig

namespace TorvikConfig = VantorPlatform::TorvikConfig;
