#pragma once

#include "data/wallet/catalog.h"
#include "platform/application_events.h"
#include "platform/module.h"

// The store's module context: loads the catalog, opens the wallet, and saves it when the game pauses or quits.
class MarrowbyInstance final : public IModuleContext, public IApplicationEventListener {
public:
    // Null until start-up has initialised it.
    static MarrowbyInstance* Instance() { return instance; }
    static void SaveWallet();

    ~MarrowbyInstance() override;

    void Initialize() override;
    void LoadScriptable();
    void OnPauseChanged(bool paused) override;
    void OnQuit() override { SaveWallet(); }

    // Null when the catalog has none.
    const InventoryItem* GetInventoryItemByID(std::string_view id) const;
    const ShopItem* GetShopItemByID(std::string_view id) const;

    MarrowbyScriptable scriptable;

private:
    static inline MarrowbyInstance* instance = nullptr;
};

// How game code reaches the catalog.
using MarrowbyContext = MarrowbyInstance;
