#pragma once

#include <string>
#include <vector>

#include "engine/base/handle.h"

namespace device {

// Hears where the installation came from, on the main thread. The data are JSON objects.
class AttributionListener {
public:
    virtual ~AttributionListener() = default;

    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

// The attribution SDK, with its ad-revenue connector. On the desktop nothing leaves the machine.
// Scripted calls, both answered after the start: "attribution.conversionData" and "attribution.appOpen" (JSON, or
// "error").
class Attribution {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;
    enum class AdRevenueType { Generic };

    static Attribution& Get();
    virtual ~Attribution() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    // The listener, if there is one, hears nothing once its owner is gone.
    virtual void Init(const std::string& devKey, const std::string& appId, AttributionListener* listener,
                      Owner listenerOwner) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;

    virtual std::string InstallationId() = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
    // Lets the service notice that the app was removed.
    virtual void UpdateUninstallToken(const std::string& pushToken) = 0;
    // To the SDK's own log.
    virtual void Log(const std::string& label, const std::string& text) = 0;

    virtual void StartAdRevenue(const std::vector<AdRevenueType>& types) = 0;
    virtual void LogAdRevenue(const std::string& network, const std::string& mediationNetwork, double revenue,
                              const std::string& currency, const Values& extras) = 0;
};

}  // namespace device
