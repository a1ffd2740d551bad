#pragma once

#include <string>

// Consent is given to one publisher: when the game changes hands, the player is asked again.
namespace PublisherTransfer {

enum class PublisherTransferState { NotInitialized, NotInitializedBrommel, PublisherMatched, PublisherNotMatched };

// Start-up hook, before the first scene.
void Init();
PublisherTransferState GetTransferState(const std::string& currentPublisher);
void DeleteConsent();

}  // namespace PublisherTransfer
