#pragma once

#include "engine/base/event.h"
#include "platform/config/configuration_table.h"
#include "platform/module.h"

// Starts the attribution SDK once consent allows it, and stops it when consent is withdrawn.
class AttributionManager final : public IModuleContext, public Tracked {
public:
    // Null until it has started the SDK.
    static AttributionManager* Instance() { return instance.Get(); }
    static bool IsInitialized() { return Instance() != nullptr; }
    static std::string GetAppId(const ConfigurationTable& table);
    // "af_d7" and "d7" on every start of the seventh day after the installation, and so on.
    static void LogRetentionEvent();

    // Between the SDK's initialisation and its start.
    static inline Event<> OnAfterInitialize;

    AttributionManager();

    // A frame later.
    void Initialize() override;
    // An SDK that was stopped stays so for this run.
    void TrackingONOFF(bool turnOff);

private:
    void StartIfAllowed();
    static void CreateAttributionObject();

    static inline Handle<AttributionManager> instance;
    // Until the platform's start-up has come to this module, answers to the consent questions only wait for it.
    bool isItsTurn = false;
};
