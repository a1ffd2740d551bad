/*
 * Loads the "torvik.configuration" resource once and serves its sections by environment and
 * service key. Reads go through SectionsOf, which fills the cache and picks the environment's
 * table. Inside, a missing environment is a null pointer and other failures are exceptions; the
 * public functions turn both into log lines and an empty result. An environment set by code is
 * kept apart from the file and wins over it.
 */
#include "platform/config/config_manager.h"

#include "engine/io/resources.h"
#include "platform/diagnostics/debugger.h"

namespace VantorPlatform::TorvikConfig {

std::string EnvironmentsString::From(Environment env) {
    if (env == Environment::Staging) return "staging";
    return env == Environment::Production ? "production" : "";
}

Environment EnvironmentsString::ToEnv(std::string_view envString) {
    // The match is exact, so "Production" with a capital gives Staging.
    return envString == "production" ? Environment::Production : Environment::Staging;
}

namespace {

using Json = nlohmann::ordered_json;
using EnvironmentsString::From;

constexpr char kResourceName[] = "torvik.configuration";

struct Config {
    // Null when the file lacks that environment; throws when it is no table of sections.
    const Json* GetEnvironmentConfig(Environment env) const {
        const auto found = configs.find(From(env));
        if (found == configs.end()) {
            Debugger::Error("------- not contains env key : {}", From(env));
            Debugger::Error("------- envConfig is null {}", From(env));
            return nullptr;
        }
        if (!found->is_object()) throw std::invalid_argument("the environment is not a JSON object");
        // Points into the cached file. It stays valid because the cache is not replaced once it
        // has loaded.
        return &*found;
    }

    std::string TargetEnv;
    Json configs;
};

std::optional<Config> config;
std::optional<Environment> targetEnv;

std::string ResourceJson() {
    const auto text = Resources::Read(kResourceName);
    if (!text) Debugger::Error("torvik.configuration not found - {}", kResourceName);
    // A missing resource becomes an empty text, which the parser rejects, so LoadConfig ends in
    // its handler as for a malformed file.
    return text.value_or("");
}

std::optional<Config> LoadConfig() try {
    const auto file = JsonConverter::Deserialize<Json>(ResourceJson());
    const Json target = file.value("TargetEnv", Json());
    // A TargetEnv that is absent or not a string becomes "", which ToEnv later reads as Staging.
    // Without "configs" the load still succeeds, and each environment is then reported as lacking.
    return Config{target.is_string() ? target.get<std::string>() : "", file.value("configs", Json::object())};
} catch (const Json::exception&) {
    Debugger::Error("load torvik.configuration fail");
    return std::nullopt;
}

// A file that failed to load is tried again at every use.
const std::optional<Config>& CachedConfig() {
    if (!config) config = LoadConfig();
    return config;
}

const Json* SectionsOf(Environment env) {
    // This call also fills the cache, so it has to come before the use of `config` below.
    if (!CachedConfig()) throw std::runtime_error("there is no configuration");
    return config->GetEnvironmentConfig(env);
}

}  // namespace

namespace ConfigManager {

Environment TargetEnvironment() {
    // An environment that was set is returned without touching the file.
    if (targetEnv) return *targetEnv;
    return CachedConfig() ? EnvironmentsString::ToEnv(config->TargetEnv) : Environment::Staging;
}

void SetTargetEnvironment(Environment env) {
    // Stored before the event is raised, so a subscriber that asks for TargetEnvironment() gets
    // the new value. The event is raised even when the value is the same as before.
    targetEnv = env;
    OnChangeTargetEnvironment.Raise(env);
}

std::optional<std::vector<std::string>> TargetServices() {
    const Environment env = TargetEnvironment();
    try {
        const Json* sections = SectionsOf(env);
        // No value means that the environment is missing or the load failed; an empty list means
        // that the environment is there but has no sections.
        if (!sections) return std::nullopt;
        std::vector<std::string> keys;
        // The ordered JSON type keeps the keys in the order of the file.
        for (const auto& section : sections->items()) keys.push_back(section.key());
        return keys;
    } catch (const std::exception&) {
        Debugger::Error("fail load config // env : {}", From(env));
        return std::nullopt;
    }
}

void ReadSection(Environment env, const std::string& key, const std::function<void(const Json&)>& reader) try {
    const Json* sections = SectionsOf(env);
    if (!sections) return;
    if (!sections->contains(key)) return Debugger::Error("------- not contains config key : {}", key);
    // Runs inside the function's try block, so a section that does not convert to the type asked
    // of GetConfig is logged below and leaves that result empty.
    reader(sections->at(key));
} catch (const std::exception& error) {
    Debugger::Error("fail load config // env : {}, key : {}\n{}", From(env), key, error.what());
}

}  // namespace ConfigManager

}  // namespace VantorPlatform::TorvikConfig
