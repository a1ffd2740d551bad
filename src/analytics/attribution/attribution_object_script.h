#pragma once

#include "device/attribution.h"
#include "engine/scene/component.h"

// Writes the attribution SDK's answers to that SDK's own log.
class AttributionCallbackReceiver : public Component, public device::AttributionListener {
public:
    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;
};

// Starts the SDK on its first frame, and keeps in the profile where the player came from.
class AttributionObjectScript final : public AttributionCallbackReceiver {
public:
    static constexpr char kTemplate[] = "AttributionObject";
    // Start-up hook.
    static void RegisterTemplate();

    void OnConversionDataSuccess(const std::string& conversionData) override;

    std::string devKey, appID, UWPAppID;
    bool isDebug = false;
    bool getConversionData = false;

protected:
    void OnFirstFrame() override;
};
