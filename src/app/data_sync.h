#pragma once

// Start-up hook: gives the cloud sync its remote back end, and sends what it reports to analytics.
void InstallDataSync();
