#pragma once

namespace SocialSdkInitializer {

// Start-up hook: turns limited data use on, once for each installation, as soon as the SDK is ready.
void BeforeSceneLoad();

// Starts the social network's SDK if need be, and reports the app's activation to it.
void Initialize();

}  // namespace SocialSdkInitializer
