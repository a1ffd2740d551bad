#pragma once

class IModuleContext;

// This game's choice of action events and senders, as start-up hooks.
namespace AnalyticsStartUp {

// After the code is loaded.
void RegisterActionEvents();
// The first of the module contexts.
IModuleContext& AttributionContext();
// Before the first scene, after the module contexts: the senders, the SDKs, the counters and the server clock.
void BeforeFirstScene();

}  // namespace AnalyticsStartUp
