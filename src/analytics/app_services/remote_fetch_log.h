#pragma once

#include "device/app_services/remote_config.h"

// Says how a fetch of the remote configuration ended, and why when it brought nothing.
void LogFetchOutcome(device::RemoteConfig::FetchEnd end, const device::RemoteConfig::LastFetch& fetch);
