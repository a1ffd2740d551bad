/*
 * Builds ad units by asking the factories registered for each kind, and returns null when none
 * supplies one. Each Create checks its arguments, passes them on through AskFactories and then
 * fills in the fields that the base class owns. Video also forwards its wait for a missing close
 * report to the shared resolver.
 */
#include "ads/units/ad_units.h"

#include "ads/units/video_closed_resolver.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/type_name.h"

namespace {

// Each answer replaces the one before it, which destroys a unit built by an earlier factory. With
// two factories that both know the network, the later one's unit is returned.
template <class Unit, class... Arguments>
std::unique_ptr<Unit> AskFactories(std::string_view kind, const std::string& network, const Arguments&... arguments) {
    std::unique_ptr<Unit> unit;
    for (const auto& factory : Unit::CreateInstance.Snapshot()) unit = factory.callback(network, arguments...);
    Debugger::Assert(unit != nullptr, fmt::format("{}.Create Fail : UnknownType {}", kind, network));
    return unit;
}

}  // namespace

std::unique_ptr<Banner> Banner::Create(const std::string& network, const std::string& key, AdSize size,
                                       bool bannerOnBottom) {
    Debugger::Assert(!network.empty(), "Banner.Create Fail : stype is null");
    Debugger::Assert(!key.empty(), "Banner.Create Fail : key1 is null");
    // The order follows Banner::Factory, which takes the position before the key, unlike Create.
    auto banner = AskFactories<Banner>("Banner", network, bannerOnBottom, key, size);
    if (!banner) return nullptr;
    banner->bannerOnBottom = bannerOnBottom;
    // Through a reference to a polymorphic class, typeid gives the concrete unit's type rather
    // than Banner.
    const Banner& unit = *banner;
    Debugger::Log("{}] Banner.Create", TypeName(typeid(unit)));
    return banner;
}

std::unique_ptr<Interstitial> Interstitial::Create(const std::string& network, const std::string& key,
                                                   const PlacementIds& placementIds) {
    Debugger::Assert(!network.empty(), "Interstitial.Create stype is null");
    Debugger::Assert(!key.empty(), "Interstitial.Create key1 is null");
    return AskFactories<Interstitial>("Interstitial", network, key, placementIds);
}

std::unique_ptr<Video> Video::Create(const std::string& network, const std::string& key,
                                     const PlacementIds& placementIds) {
    Debugger::Assert(!network.empty(), "Video.Create stype is null");
    Debugger::Assert(!key.empty(), "Video.Create key1 is null");
    auto video = AskFactories<Video>("Video", network, key, placementIds);
    if (!video) return nullptr;
    // Set after the factory returns, so a unit's constructor still sees an empty zoneId.
    video->zoneId = key;
    Debugger::Log("{}:{}] Video.Create Done", network, key);
    return video;
}

void Video::RegisterClosedCallbackSafeResolver(CloseCallback callback, Result result, float delay) {
    AdManagerVideoClosedCallbackSafeResolver::SetCallback(std::move(callback), result, delay);
}
