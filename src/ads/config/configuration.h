#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_types.h"
#include "platform/util/base_interface_list.h"

// One ad unit to build.
struct Order {
    std::string adNetwork;
    Promotion::AdType adType = Promotion::AdType::NONE;
    // "none" or nothing switches the row off.
    std::string primaryKey;
    std::vector<std::string> placementID;
    std::string label;
};

// A screen, popup or moment at which an interstitial may come, once `Interval` seconds have passed since the last ad.
struct InterstitialZone {
    enum class WHEN { NONE, IN, OUT };

    bool IsStatusMatch(std::string_view name, WHEN when) const { return Name == name && When == when; }
    std::string ToString() const;

    std::string Name;
    WHEN When = WHEN::NONE;
    int Interval = 0;
};

struct InterstitialZoneList {
    std::vector<InterstitialZone> list;
};

class IZoneUpdater {
public:
    virtual ~IZoneUpdater() = default;
    virtual void UpdateZone() = 0;
};

class ZoneUpdaterList : public BaseInterfaceList<IZoneUpdater*> {
public:
    void UpdateZones() const {
        Traverse([](IZoneUpdater* updater) { updater->UpdateZone(); });
    }
};

namespace Promotion {

// The store's "adconfig." resource and the zone list "InterstitialZone".
class Configuration {
public:
    using Zones = std::vector<InterstitialZone>;

    static constexpr int ADMANAGER_VERSION = 3;

    // A value of the wrong shape is logged and ends the reading there. The first two throw std::exception for an
    // ad configuration that is no JSON, lacks a required key or names an unknown type or size.
    static std::optional<Configuration> GetConfig();
    static std::optional<Configuration> LoadFromJson(std::string_view json);
    static std::optional<Zones> LoadZoneListByJson(std::string_view json);
    static std::optional<std::string> ResourceJson();
    static bool GetVersionChanged();

    // The resource is read on the first run and after an update; otherwise its stored copy is.
    void UpdateZoneList();
    void UpdateZoneListByResource();
    void UpdateZoneListByPrefs();

    // Null when there is none.
    const InterstitialZone* GetZoneByCondition(std::string_view zone, bool isEnter) const;
    bool IsMatchCondition(std::string_view zone, bool isEnter) const { return GetZoneByCondition(zone, isEnter); }
    std::vector<Order> GetOrdersByFilter(AdType type, std::optional<std::string_view> network = {}) const;
    // "success", or what is wrong.
    std::string Validate() const;

    std::string mediation, mediationKey;
    AdSize bannerSize = AdSize::None;
    std::vector<Order> order;
    std::optional<Zones> zoneList;

    // Run after the zone list is loaded.
    static inline ZoneUpdaterList ZoneUpdaters;
};

}  // namespace Promotion
