/*
 * Turns two JSON texts into the ad configuration: the store's resource gives the mediation and the
 * ad units, the zone list gives the moments for interstitials. GetConfig parses the first, then
 * lets UpdateZoneList fill `zoneList` from the packaged list or its stored copy and run the shared
 * updaters. The readers below convert single values and throw on what they cannot read; ReadZones
 * catches this itself, while LoadFromJson catches type errors alone. The queries work on what was
 * loaded and change nothing.
 */
#include "ads/config/configuration.h"

#include <nlohmann/json.hpp>
#include <span>

#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/platform_context.h"
#include "platform/profile.h"

namespace {

using Json = nlohmann::ordered_json;
using Promotion::Configuration;
using WHEN = InterstitialZone::WHEN;

// Both the resource and its stored copy.
constexpr char kZoneListName[] = "InterstitialZone";
constexpr char kShapeError[] = "AdManager.LoadFromJson JsonSerializationException : ";
// Must keep the order of WHEN, because ParseName turns a position here into the enum value and
// NameOf goes the other way.
constexpr std::string_view kWhenNames[] = {"NONE", "IN", "OUT"};

// The match is exact, case included: "OUT" stands at position 2 and gives WHEN::OUT, while "out"
// throws.
template <class Enum>
Enum ParseName(std::span<const std::string_view> names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument("The ad configuration names an unknown value: " + name);
    return static_cast<Enum>(found - names.begin());
}

std::string_view NameOf(WHEN when) { return kWhenNames[static_cast<int>(when)]; }
std::string TextOrNothing(const Json& value) { return value.is_string() ? value.get<std::string>() : ""; }
// Lets a key be written as a bare number: 12 becomes "12", and null becomes empty text.
std::string TextForm(const Json& value) {
    return value.is_string() || value.is_null() ? TextOrNothing(value) : value.dump();
}
// Throws a type_error for anything but an array, where a plain loop over the value would also
// accept an object.
const Json::array_t& ArrayOf(const Json& value) { return value.get_ref<const Json::array_t&>(); }

// A null network or key becomes empty text, but a null type fails in ParseName and null placement
// IDs fail in the conversion. A missing key throws from `at`.
Order ReadOrder(const Json& row) {
    const auto given = [&row](const char* key, std::string_view what) -> const Json& {
        Debugger::Assert(!row.at(key).is_null(), fmt::format("Order {} is null", what));
        return row.at(key);
    };
    return {.adNetwork = TextForm(given("adNetwork", "network")),
            .adType = ParseName<Promotion::AdType>(Promotion::kAdTypeNames, TextForm(given("adType", "type"))),
            .primaryKey = TextForm(given("primaryKey", "key")),
            .placementID = given("placementID", "pids").get<std::vector<std::string>>()};
}

// Accepts a name or a number, with 1 for IN and 2 for OUT. Any other number gives NONE, which
// GetZoneByCondition does not look for.
WHEN ReadWhen(const Json& value) {
    if (value.is_string()) return ParseName<WHEN>(kWhenNames, value.get<std::string>());
    const int number = value.get<int>();
    return number == 1 ? WHEN::IN : number == 2 ? WHEN::OUT : WHEN::NONE;
}

// All or nothing: one unreadable row discards the whole list. Empty text is read as an empty array
// and then refused like any list without zones.
std::optional<Configuration::Zones> ReadZones(std::string_view json, std::string_view shapeError) try {
    const Json rows = json.empty() ? Json::array() : Json::parse(json);
    Configuration::Zones zones;
    for (const Json& row : ArrayOf(rows))
        zones.push_back({row.value("Name", ""), ReadWhen(row.value("When", Json(0))), row.value("Interval", 0)});
    if (!Debugger::Assert(!zones.empty(), "Configuration.LoadZoneList zone is null or empty!!")) return std::nullopt;
    return zones;
} catch (const std::exception& error) {
    // Unreadable zones cost the interstitials, and not the banner and the videos as well.
    Debugger::Error("{}{}", shapeError, error.what());
    return std::nullopt;
}

}  // namespace

std::string InterstitialZone::ToString() const {
    return fmt::format("Zone ({}) When ({}) Interval ({})", Name, NameOf(When), Interval);
}

std::optional<Configuration> Configuration::GetConfig() {
    auto config = LoadFromJson(ResourceJson().value_or(""));
    if (config)
        config->UpdateZoneList();
    else
        Debugger::Info("Configuration.GetConfig is null");
    return config;
}

std::optional<std::string> Configuration::ResourceJson() {
    const std::string name = fmt::format("adconfig.{}", StoreTypeExtensions::ToLabel(PlatformContext::GetStoreType()));
    auto text = Resources::Read(name);
    if (!text) Debugger::Error("adconfig not found - {}", name);
    return text;
}

std::optional<Configuration> Configuration::LoadFromJson(std::string_view json) {
    Debugger::Log("json: {}", json);
    if (json.empty()) return std::nullopt;

    Configuration config;
    try {
        const Json root = Json::parse(json);
        for (const Json& row : ArrayOf(root.at("order"))) config.order.push_back(ReadOrder(row));
        Debugger::Assert(root.contains("networks"), "AdManager.LoadFromJson adconfig should have 'networks' colume");
        config.mediation = TextOrNothing(root.at("mediation"));
        // An absent size means None, but an explicit null becomes empty text, which ParseName
        // refuses.
        config.bannerSize = ParseName<AdSize>(kAdSizeNames, TextForm(root.value("bannerSize", Json("None"))));
        config.mediationKey = TextOrNothing(root.value("mediationKey", Json()));
    } catch (const Json::type_error& error) {
        // What was read before the error is kept. If the third order has a number for its
        // placement IDs, the first two orders stay, and the mediation, its key and the banner size
        // keep their defaults.
        Debugger::Error("{}{}", kShapeError, error.what());
    }
    Debugger::Log("Configuration.LoadFromJson Mediation:{0}, Order Count:{1}, ", config.mediation, config.order.size());
    return config;
}

std::optional<Configuration::Zones> Configuration::LoadZoneListByJson(std::string_view json) {
    if (!Debugger::Assert(!json.empty(), "Configuration.LoadZoneList zonelist is null or empty!!")) return std::nullopt;
    return ReadZones(json, kShapeError);
}

bool Configuration::GetVersionChanged() {
    // With no stored version "1.0.0" stands in, so a first run with another bundle version counts
    // as changed.
    return Prefs::GetString("CurrentVersion", "1.0.0") != NativeInterface::GetBundleVersion();
}

void Configuration::UpdateZoneList() {
    if (!Prefs::HasKey(kZoneListName) || Profile::IsVersionChanged())
        UpdateZoneListByResource();
    else
        UpdateZoneListByPrefs();
    // Runs even when loading failed, so updaters must cope with an unset or older list. Within
    // GetConfig it also comes before the caller has the new configuration.
    ZoneUpdaters.UpdateZones();
}

void Configuration::UpdateZoneListByResource() {
    const auto text = Resources::Read(kZoneListName);
    if (!Debugger::Assert(text.has_value(), "Configuration.LoadZoneList zonelist is null !!")) return;
    const auto zones = LoadZoneListByJson(*text);
    if (!Debugger::Assert(zones.has_value(), "Configuration.LoadZoneList zonelist Load done and empty!!")) return;
    zoneList = zones;
    // Stored only once the text has given a usable list, so a broken resource does not overwrite
    // the earlier copy.
    Prefs::SetString(kZoneListName, *text);
}

void Configuration::UpdateZoneListByPrefs() {
    const std::string text = Prefs::GetString(kZoneListName);
    // A failed read leaves `zoneList` as it was.
    if (auto zones = ReadZones(text, "Promotion.UpdateZoneListByPrefs JsonSerializationException : ")) zoneList = zones;
}

const InterstitialZone* Configuration::GetZoneByCondition(std::string_view zone, bool isEnter) const {
    const WHEN when = isEnter ? WHEN::IN : WHEN::OUT;
    Debugger::Log("Configuration.GetZoneByCondition {0}, {1}", zone, ::NameOf(when));
    if (!zoneList) return nullptr;
    const auto found =
        std::ranges::find_if(*zoneList, [&](const auto& each) { return each.IsStatusMatch(zone, when); });
    // The first matching row wins. The pointer leads into `zoneList`, so it must not be kept
    // across a reload.
    return found == zoneList->end() ? nullptr : &*found;
}

std::vector<Order> Configuration::GetOrdersByFilter(AdType type, std::optional<std::string_view> network) const {
    // Filtering a copy leaves `order` complete. Without a network, rows of every network pass.
    std::vector<Order> rows = order;
    std::erase_if(rows, [&](const Order& row) { return row.adType != type || (network && row.adNetwork != *network); });
    return rows;
}

std::string Configuration::Validate() const {
    if (!zoneList) return "Error: zoneList is null";
    // Only the mediation name is lowered, so "Abc" accepts orders written "abc" but not "Abc". The
    // first mismatch ends the check.
    const std::string network = Strings::ToLower(mediation);
    for (const Order& row : order)
        if (row.adType != AdType::NONE && row.adNetwork != network)
            return fmt::format(
                "Error: Order AdType:{0}, Network:{1}, Mediation:{2} order's network must be equal to mediation!",
                Promotion::NameOf(row.adType), row.adNetwork, network);
    return "success";
}
