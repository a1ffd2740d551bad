#pragma once

#include <optional>

#include "engine/time/date_time.h"
#include "platform/application_events.h"
#include "platform/config/configuration_table.h"
#include "platform/module.h"

class SceneObject;

// The platform's own module context: knows whether this is the first run and when the game was installed and last
// played, and tells a real return to the game from the end of a short excursion.
class PlatformContext final : public IModuleContext, public IApplicationEventListener, public IGuiListener {
public:
    using StoreType = ::StoreType;

    // Null until start-up has initialised it.
    static PlatformContext* Instance();
    ~PlatformContext() override;

    // These need no instance.
    static const ::ConfigurationTable& ConfigurationTable();
    static StoreType GetStoreType() { return ConfigurationTable().storeType; }
    // The last segment of the bundle.
    static std::string AppID();
    static std::string AppDisplayName();

    void Initialize() override;
    void OnPauseChanged(bool pause) override;
    void OnQuit() override;
    void DrawGui() override {}

    bool IsNeedMigration() const;
    // Puts the revision and the time scale in the window's corner for this frame, unless they are hidden.
    void DrawGUI();

    static inline bool hidePlatformContextMenu = false;

    std::string revision, sharedRevision;
    bool isFirstRun = false;
    std::optional<std::string> recoverPoint;
    // In UTC.
    DateTime lastPlayed, installed;

private:
    void LoadDates();
    void LogBanner() const;

    Scope loops;
};
