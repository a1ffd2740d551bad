/*
 * Ties the logger to the player's consent and describes the running app. Install registers an
 * instance with the logger, which then asks it before feeding a line to the subscribers of its
 * hook.
 */
#include "platform/debugger_initializer.h"

#include "device/app_info.h"
#include "device/system.h"
#include "platform/diagnostics/trace_listener.h"
#include "platform/json/simple_json_converter.h"
#include "platform/platform.h"
#include "platform/platform_context.h"

void DebuggerInitializer::Install() {
    VantorPlatform::Debugger::SetDebuggerInitializer(std::make_shared<DebuggerInitializer>());
}

// Asked anew for each line, so a change of consent takes effect from the next one.
bool DebuggerInitializer::IsDebuggerBlocked() { return Platform::IsConsentMissing(); }

void DebuggerInitializer::Initialize() const {
    // Pairs that begin with a string make this a JSON object, and the ordered type keeps the keys
    // as listed.
    const nlohmann::ordered_json description{
        {"app_id", device::AppInfo::kIdentifier},
        {"app_ver", device::AppInfo::kVersion},
        {"device_model", device::System::Get().Model()},
        {"store_type", StoreTypeExtensions::ToName(PlatformContext::GetStoreType())}};
    Console::Info(SimpleJsonConverter::Serialize(description));
    VantorPlatform::Diagnostics::TraceListener::Init(description);
}
