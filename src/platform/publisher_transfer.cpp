#include "platform/publisher_transfer.h"

#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/util/saved_value.h"

namespace PublisherTransfer {
namespace {

using enum PublisherTransferState;

constexpr SavedValue<std::string> lastPublisher{"publishertransfer_before_publisher_key"};
constexpr std::array kStateNames{"NotInitialized", "NotInitializedBrommel", "PublisherMatched", "PublisherNotMatched"};

}  // namespace

void Init() {
    const std::string& publisher = PlatformContext::ConfigurationTable().pubid;
    // A configuration that failed to load is no change of publisher.
    if (publisher.empty()) return Debugger::Warning("PublisherTransfer: the configuration names no publisher");

    const PublisherTransferState state = GetTransferState(publisher);
    Debugger::Verbose("PublisherTransfer. state:{0}", kStateNames[static_cast<size_t>(state)]);
    if (state == PublisherMatched) return;
    if (state != NotInitialized) DeleteConsent();
    lastPublisher.Set(publisher);
}

PublisherTransferState GetTransferState(const std::string& currentPublisher) {
    const std::string stored = lastPublisher.Get();
    if (Strings::Trim(stored).empty())
        return Strings::EqualsIgnoreCase(currentPublisher, "brommel") ? NotInitializedBrommel : NotInitialized;
    return stored == currentPublisher ? PublisherMatched : PublisherNotMatched;
}

void DeleteConsent() {
    Debugger::Info("PublisherTransfer.DeleteConsent");
    Platform::ResetConsent();
}

}  // namespace PublisherTransfer
