#pragma once

#include "net/web/web_request_helper.h"

namespace EntryProtocol {
enum class ErrorCode : int16_t;
}

class IErrorCodeHandler {
public:
    virtual ~IErrorCodeHandler() = default;
    virtual void DealWithError(EntryProtocol::ErrorCode error) = 0;
};

// Carries one operation of the cloud data sync to the gateway and back, in an encrypted envelope.
namespace SyncFunctionClient {

// The gateway's root, in place of the setting "sync.root".
void SetUrl(const std::string& accessUrl);
bool IsPossibleToUse();
void SetErrorCodeHandler(std::shared_ptr<IErrorCodeHandler> handler);
std::string GetBundleId();

// What a reply of the gateway holds: its error, and the inner response when there is no error.
struct Answer {
    EntryProtocol::ErrorCode error;
    std::optional<VantorModule::Network::Bytes> data;
};
// A reply that cannot be opened is a network error.
Answer OpenEnvelope(const std::string& reply);

// The callback comes once: with the inner response, or after any failure without it.
void Send(const std::string& databaseUrl, const std::string& rootPath, const std::string& api,
          const VantorModule::Network::Bytes& data, VantorModule::Network::PostBinaryCallback callback);

}  // namespace SyncFunctionClient
