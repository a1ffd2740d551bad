/*
 * Reads the "vantorplatform.configuration" resource into a ConfigurationTable. Load parses the
 * JSON, copies the text fields by walking a table of names and members, then works out the store
 * type. The steps share one handler: whatever throws on the way is logged, and the caller gets an
 * empty table, not a half-filled one.
 */
#include "platform/config/configuration_table.h"

#include <nlohmann/json.hpp>

#include "engine/base/console.h"
#include "engine/io/resources.h"

namespace {

// Pairs each JSON key with the member it fills. A new text member needs a row here, or it stays
// empty whatever the file says.
constexpr std::pair<const char*, std::string ConfigurationTable::*> kTextFields[] = {
    {"appname", &ConfigurationTable::appname},
    {"flurrykey", &ConfigurationTable::flurrykey},
    {"helpshift_apikey", &ConfigurationTable::helpshift_apikey},
    {"admob_appid", &ConfigurationTable::admob_appid},
    {"auto_campaign_mgr", &ConfigurationTable::auto_campaign_mgr},
    {"team", &ConfigurationTable::team},
    {"kochava_appid", &ConfigurationTable::kochava_appid},
    {"storekey", &ConfigurationTable::storekey},
    {"pubid", &ConfigurationTable::pubid},
    {"helpshift_domain", &ConfigurationTable::helpshift_domain},
    {"googleplaygames_key", &ConfigurationTable::googleplaygames_key},
    {"facebook_secret", &ConfigurationTable::facebook_secret},
    {"fabrickey", &ConfigurationTable::fabrickey},
    {"bundle", &ConfigurationTable::bundle},
    {"facebook_appid", &ConfigurationTable::facebook_appid},
    {"facebook_clienttoken", &ConfigurationTable::facebook_clienttoken},
    {"helpshift_appid", &ConfigurationTable::helpshift_appid},
    {"appsflyer_appid", &ConfigurationTable::appsflyer_appid},
    {"backtrace_address", &ConfigurationTable::backtrace_address},
    {"vungle_appid", &ConfigurationTable::vungle_appid},
};

// Given as its number or its name.
StoreType ReadStoreType(const nlohmann::json& value) {
    // Covers a missing key as well, since Load passes null for it.
    if (value.is_null()) return StoreType::None;
    // The number is the enumerator's position, so 2 is GoogleStore. Reordering StoreType would
    // change the meaning of existing files.
    if (value.is_number_integer()) return static_cast<StoreType>(value.get<int>());
    // Names match without regard to case, so "googlestore" works too. A value that is no string,
    // such as true or 2.0, makes get throw.
    if (const auto named = StoreTypeExtensions::FromName(value.get<std::string>())) return *named;
    throw std::invalid_argument("unknown storeType " + value.dump());
}

}  // namespace

ConfigurationTable ConfigurationTable::Load() try {
    const auto file = nlohmann::json::parse(Resources::Require("vantorplatform.configuration"));
    ConfigurationTable table;
    // A key that is absent or null leaves the member empty. One of another type, such as a number
    // for "appname", throws and so discards the fields already read.
    for (const auto& [name, field] : kTextFields)
        if (const auto value = file.value(name, nlohmann::json()); !value.is_null()) value.get_to(table.*field);
    table.storeType = ReadStoreType(file.value("storeType", nlohmann::json()));
    return table;
} catch (const std::exception& error) {
    Console::Info(std::string("PlatformContext.ConfigurationTable::exception: ") + error.what());
    return {};
}
