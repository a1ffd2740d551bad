#pragma once

#include "engine/io/http.h"
#include "engine/tasks/waits.h"
#include "net/web/asset_bundle.h"
#include "net/web/web_request_error.h"

// HTTP calls that have ids, can be stopped, and end when their download stalls. For the main thread.
//
// A `timeout` is the seconds without download progress after which the call reports "timeout". Neither that nor a stop
// aborts the transfer: what was posted may still reach the server.
namespace VantorModule::Network {

using Bytes = std::vector<uint8_t>;

template <class Payload>
using WebCallback = std::function<void(const WebRequestError& error, const std::optional<Payload>& resp)>;
using HeadCallback = WebCallback<Http::Fields>;
using GetCallback = WebCallback<std::string>;
using PostStringCallback = WebCallback<std::string>;
using PostBinaryCallback = WebCallback<Bytes>;
using AssetBundleCallback = WebCallback<AssetBundle>;
using ProgressCallback = std::function<void(float progress)>;

// A receiver that is gone hears nothing more.
class IProgressReceiver : public Tracked {
public:
    virtual ~IProgressReceiver() = default;
    virtual void ProgressDownload(float progress) = 0;
};

class IWebRequestReceiver : public IProgressReceiver {
public:
    virtual void ReceiveWebResponse(const WebRequestError& error, const std::optional<std::string>& res) = 0;
};

class IAssetBundleDownloadReceiver : public IProgressReceiver {
public:
    virtual void ReceiveDownload(const WebRequestError& error, const std::optional<AssetBundle>& bundle) = 0;
};

namespace WebRequestHelper {

inline constexpr char CANCELED[] = "canceled";
inline constexpr char TIME_OUT[] = "timeout";
inline constexpr char CONTENT_TYPE[] = "Content-Type";
inline constexpr char TEXT_PLAIN[] = "text/plain";
inline constexpr char APP_OCTET_STREAM[] = "application/octet-stream";

// The callback forms give the request's id.

int Head(std::string url, float timeout, HeadCallback callback);
int Get(std::string url, float timeout, GetCallback callback, ProgressCallback progress = {});
int Get(std::string url, float timeout, IWebRequestReceiver& receiver);
int Post(std::string url, std::string data, float timeout, PostStringCallback callback, ProgressCallback progress = {});
int Post(std::string url, std::string data, float timeout, IWebRequestReceiver& receiver);
int Post(std::string url, const Bytes& data, float timeout, PostBinaryCallback callback,
         ProgressCallback progress = {});

int DownloadAssetBundle(std::string url, float timeout, AssetBundleCallback callback, ProgressCallback progress = {});
int DownloadAssetBundle(std::string url, float timeout, IAssetBundleDownloadReceiver& receiver);
// The bundle is kept on the device, and fetched again only for another hash.
int DownloadAssetBundle(std::string url, BundleHash hash, float timeout, AssetBundleCallback callback,
                        ProgressCallback progress = {});
int DownloadAssetBundle(std::string url, BundleHash hash, float timeout, IAssetBundleDownloadReceiver& receiver);

// The awaitable forms send inside the call. They fail only after CancelAllRequest, with Canceled.

Task<WebResponse<Http::Fields>> Head(std::string url, float timeout);
Task<WebResponse<std::string>> Get(std::string url, float timeout);
// Sends exactly the given headers; without any, the content type "text/plain".
Task<WebResponse<std::string>> Post(std::string url, std::string data, float timeout,
                                    std::optional<Http::Fields> headers = {});
Task<WebResponse<Bytes>> Post(std::string url, const Bytes& data, float timeout);

void StopRequest(int reqId);
void CancelAllRequest();

// The round trip in milliseconds, or -1.
Task<int> CheckPing(std::string hostName, float timeout);

}  // namespace WebRequestHelper
}  // namespace VantorModule::Network

namespace WebRequestHelper = VantorModule::Network::WebRequestHelper;
