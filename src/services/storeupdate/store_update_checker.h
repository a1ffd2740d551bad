#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/tasks/waits.h"
#include "services/storeupdate/version_suggestion.h"

// The getters answer with a fallback, rather than fail, when they are cancelled.
class IStoreVersionGetter {
public:
    virtual ~IStoreVersionGetter() = default;
    virtual Task<VantorVersion> Get(CancelToken token) = 0;
};

class IVersionSuggestionsGetter {
public:
    virtual ~IVersionSuggestionsGetter() = default;
    virtual Task<std::vector<VersionSuggestion>> Get(CancelToken token) = 0;
};

class ISystemUpdatePopupHandler {
public:
    virtual ~ISystemUpdatePopupHandler() = default;
    virtual bool IsAvailable() = 0;
    virtual Task<> Show() = 0;
};

// The installed version.
struct LocalVersionGetter {
    static VantorVersion Get();
};

// Decides whether the player should be asked to update. Until a check has run, nobody is.
namespace StoreUpdateChecker {

using Callback = std::function<void(const std::optional<VersionSuggestion>&)>;

inline constexpr float DefaultTimeoutSeconds = 3;
inline constexpr char TimeoutConfigKey[] = "StoreupdateTimeoutSeconds";

inline std::shared_ptr<IStoreVersionGetter> StoreVersionGetter;
inline std::shared_ptr<IVersionSuggestionsGetter> VersionSuggestionsGetter;
inline std::shared_ptr<ISystemUpdatePopupHandler> SystemUpdatePopupHandler;

inline Event<const std::optional<VersionSuggestion>&> OnCheckCompleted;

// One check.
Task<> InitializeAsync();
// A check is running, or none has finished yet.
bool IsProgressing();
const std::optional<VersionSuggestion>& GetVersionSuggestion();
// Called when the check finishes, or at once when it has.
void AddCallback(Callback callback);

bool IsNeedUpdate();
// Disables the checker, so it is true at most once.
bool IsNeedUpdateOnce();
// Waits that long for the check, at most.
Task<bool> IsNeedUpdateAsync(float timeoutSeconds);
Task<bool> IsStoreUpdated(std::function<void(bool)> callback = {});
// For the rest of the run no update is needed.
void DisableStoreUpdate();
bool Disabled();

// The store's own prompt.
bool IsAvailableSystemUpdatePopup();
void ShowSystemUpdatePopup();

}  // namespace StoreUpdateChecker
