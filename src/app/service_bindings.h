#pragma once

// Start-up hooks that choose the implementations behind the account client and the store-update check.
void AddLoginBridges();
void InstallStoreUpdateSources();
