#include "net/sync/sync_function_client.h"

#include "device/app_info.h"
#include "device/settings.h"
#include "net/codecs/crypto.h"
#include "net/sync/sync_messages.h"
#include "platform/diagnostics/debugger.h"

using EntryProtocol::ErrorCode;
using VantorModule::Network::Bytes;

namespace SyncFunctionClient {
namespace {

constexpr char kVersion[] = "2022.5.4";
constexpr char kEntryPath[] = "/datasync/entry";
constexpr float kTimeout = 15;

std::shared_ptr<IErrorCodeHandler> errorHandler;

std::string& Url() {
    static std::string url = device::Settings::Url("sync.root", kEntryPath);
    return url;
}

const Answer kNoAnswer{ErrorCode::NetworkError, std::nullopt};

}  // namespace

Answer OpenEnvelope(const std::string& reply) try {
    const std::string plain = DecodeBase64(Crypto::DecryptWithAES(reply));
    const Bytes bytes(plain.begin(), plain.end());
    const auto* envelope = SyncMessages::Read<EntryProtocol::EntryResponse>(bytes);
    if (!envelope) return kNoAnswer;
    if (envelope->Error() != ErrorCode::None || !envelope->Data()) return {envelope->Error(), std::nullopt};
    return {ErrorCode::None, Bytes(envelope->Data()->begin(), envelope->Data()->end())};
} catch (const CodecError&) {
    return kNoAnswer;
}

void SetUrl(const std::string& accessUrl) { Url() = accessUrl.empty() ? "" : accessUrl + kEntryPath; }
bool IsPossibleToUse() { return !Url().empty(); }
void SetErrorCodeHandler(std::shared_ptr<IErrorCodeHandler> handler) { errorHandler = std::move(handler); }
std::string GetBundleId() { return std::string(device::AppInfo::kBundleId); }

void Send(const std::string& databaseUrl, const std::string& rootPath, const std::string& api, const Bytes& data,
          VantorModule::Network::PostBinaryCallback callback) {
    const auto onReply = [callback](const WebRequestError& error, const std::optional<std::string>& reply) {
        const Answer answer = error.text.empty() && reply ? OpenEnvelope(*reply) : kNoAnswer;
        if (answer.error != ErrorCode::None && errorHandler)
            RunGuarded([&] { errorHandler->DealWithError(answer.error); });
        CallIfSet(callback, error, answer.data);
    };
    if (!IsPossibleToUse()) return onReply({.isNetworkError = true, .text = "There is no sync gateway"}, std::nullopt);

    std::string body;
    try {
        body = Crypto::EncryptWithAES(SyncMessages::Build(EntryProtocol::CreateEntryRequestDirect, kVersion,
                                                          GetBundleId(), databaseUrl, rootPath, api, &data));
    } catch (const CodecError& badKey) {
        Debugger::Error("SyncFunctionClient.Send: {}", badKey.what());
        return onReply({.text = badKey.what()}, std::nullopt);
    }
    WebRequestHelper::Post(Url(), std::move(body), kTimeout, onReply);
}

}  // namespace SyncFunctionClient
