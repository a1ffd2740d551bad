/*
 * Sends HTTP requests and watches each one frame by frame until it is done, stalls or is stopped.
 * Apart from a cached bundle, a call goes through CallBack or Await to Start, which sends at once
 * and starts WaitForRequest. That routine calls back with a WebResult, and Outcome turns it into
 * error and payload through the Reader chosen for the call. StopRequest and CancelAllRequest only
 * mark ids in stopReqs, which the routine sees at its next look.
 */
#include "net/web/web_request_helper.h"

#include <set>

#include "engine/time/clock.h"

namespace VantorModule::Network::WebRequestHelper {
namespace {

using Http::Method;

// A frame this long follows a pause, which is not the server's fault.
constexpr float kLongestCountedFrame = 0.5f;

enum class CustomError { None, Cancel, TimeOut };

struct WebResult {
    Http::Transfer www;
    CustomError customError = CustomError::None;
    std::function<void(const WebResult&)> callback;
    ProgressCallback progressCallback;
};

// Takes the payload from an answer; it may add an error of its own.
template <class Payload>
using Reader = std::function<std::optional<Payload>(const Http::Response&, WebRequestError&)>;

std::set<int> runningReqs;
// Holds only ids that are also in runningReqs. The routine takes its own id out at the end, so no
// mark outlives its request.
std::set<int> stopReqs;
int nextReqId = 1;

Routine WaitForRequest(WebResult result, float timeout, int reqId) {
    runningReqs.insert(reqId);
    float stalled = 0;
    int64_t bytesSeen = 0;
    while (!result.www.IsDone() && !stopReqs.contains(reqId)) {
        // By bytes, since a download of unknown length shows no fraction.
        if (std::exchange(bytesSeen, result.www.DownloadedBytes()) != result.www.DownloadedBytes()) {
            RunGuarded([&] { CallIfSet(result.progressCallback, result.www.DownloadProgress()); });
            stalled = 0;
        }
        // Only downloaded bytes count as progress, so sending the body and waiting for the first
        // byte use up the timeout as well.
        if (stalled > timeout) {
            result.customError = CustomError::TimeOut;
            break;
        }
        co_await NextFrame{};
        // With a timeout of 5 and frames of 0.02 seconds, a silent server is given up after about
        // 250 frames. A frame of 3 seconds adds nothing.
        if (Time::UnscaledDelta() < kLongestCountedFrame) stalled += Time::UnscaledDelta();
    }
    // The id leaves before the callback runs, so a callback that stops its own request or cancels
    // all leaves no stale mark behind.
    runningReqs.erase(reqId);
    // The erase stands first so that the mark goes away in any case. A stop counts even if the
    // transfer has finished by then, but it does not replace a timeout.
    if (stopReqs.erase(reqId) && result.customError == CustomError::None) result.customError = CustomError::Cancel;
    result.callback(result);
}

int Start(Http::Request request, float timeout, std::function<void(const WebResult&)> callback,
          ProgressCallback progress = {}) {
    const int reqId = ++nextReqId;
    WebResult result{Http::Send(std::move(request)), CustomError::None, std::move(callback), std::move(progress)};
    // Owned by the application, so the wait does not depend on the caller; receivers are guarded
    // by Bind instead.
    StartRoutine(Owner::App(), WaitForRequest(std::move(result), timeout, reqId));
    return reqId;
}

template <class Payload>
WebResponse<Payload> Outcome(const WebResult& result, const Reader<Payload>& read) {
    // The transfer may still be running in this case, so its result is not touched.
    if (result.customError != CustomError::None)
        return {{.isNetworkError = true, .text = result.customError == CustomError::Cancel ? CANCELED : TIME_OUT}};
    const Http::Response& answer = result.www.Result();
    WebResponse<Payload> outcome{{answer.IsNetworkError(), answer.IsHttpError(), answer.error}};
    outcome.resp = read(answer, outcome.error);
    return outcome;
}

template <class Payload>
int CallBack(Http::Request request, float timeout, Reader<Payload> read, WebCallback<Payload> callback,
             ProgressCallback progress = {}) {
    // A stop reaches the callback as a network error with the text "canceled", unlike in Await,
    // where it becomes an exception. Error and payload are passed by reference and last only for
    // the call.
    const auto deliver = [read, callback](const WebResult& result) {
        const auto outcome = Outcome(result, read);
        CallIfSet(callback, outcome.error, outcome.resp);
    };
    return Start(std::move(request), timeout, deliver, std::move(progress));
}

// This is no coroutine itself: Start runs inside the call, so the request goes out before the task
// is awaited.
template <class Payload>
Task<WebResponse<Payload>> Await(Http::Request request, float timeout, Reader<Payload> read) {
    const Promise<WebResponse<Payload>> promise;
    Start(std::move(request), timeout, [read, promise](const WebResult& result) {
        if (result.customError == CustomError::Cancel)
            promise.Fail(std::make_exception_ptr(Canceled()));
        else
            promise.Resolve(Outcome(result, read));
    });
    return promise.Result();
}

// These three take what the answer holds whatever its status, so the body of an HTTP error still
// reaches the caller.
Http::Fields ReadHeaders(const Http::Response& answer, WebRequestError&) { return answer.headers; }
std::string ReadText(const Http::Response& answer, WebRequestError&) { return answer.body; }
Bytes ReadBytes(const Http::Response& answer, WebRequestError&) { return {answer.body.begin(), answer.body.end()}; }

std::optional<AssetBundle> ReadBundle(const Http::Response& answer, WebRequestError& error) {
    if (!answer.IsSuccess()) return std::nullopt;
    auto bundle = AssetBundle::Unpack(answer.body);
    // Both flags stay false here, so only the text tells that the download failed.
    if (!bundle) error.text = "The download is not a bundle";
    return bundle;
}

Http::Request CreatePostRequest(std::string url, std::string text, std::optional<Http::Fields> headers = {}) {
    // Given headers replace the default as a whole: an empty set stays empty, and only a missing
    // one brings in "text/plain".
    return {Method::Post, std::move(url), headers.value_or(Http::Fields{{CONTENT_TYPE, TEXT_PLAIN}}), std::move(text)};
}

Http::Request CreatePostRequest(std::string url, const Bytes& data) {
    return {Method::Post, std::move(url), {{CONTENT_TYPE, APP_OCTET_STREAM}}, {data.begin(), data.end()}};
}

template <class Receiver, class... Arguments>
std::function<void(Arguments...)> Bind(Receiver& receiver, void (Receiver::*operation)(Arguments...)) {
    return WhileAlive(receiver, std::bind_front(operation, &receiver));
}

ProgressCallback ProgressTo(IProgressReceiver& receiver) {
    return Bind(receiver, &IProgressReceiver::ProgressDownload);
}
GetCallback AnswerTo(IWebRequestReceiver& receiver) { return Bind(receiver, &IWebRequestReceiver::ReceiveWebResponse); }

AssetBundleCallback AnswerTo(IAssetBundleDownloadReceiver& receiver) {
    return Bind(receiver, &IAssetBundleDownloadReceiver::ReceiveDownload);
}

}  // namespace

int Head(std::string url, float timeout, HeadCallback callback) {
    return CallBack<Http::Fields>({Method::Head, std::move(url)}, timeout, ReadHeaders, callback);
}

int Get(std::string url, float timeout, GetCallback callback, ProgressCallback progress) {
    return CallBack<std::string>({Method::Get, std::move(url)}, timeout, ReadText, callback, progress);
}

int Get(std::string url, float timeout, IWebRequestReceiver& receiver) {
    return Get(std::move(url), timeout, AnswerTo(receiver), ProgressTo(receiver));
}

int Post(std::string url, std::string data, float timeout, PostStringCallback callback, ProgressCallback progress) {
    return CallBack<std::string>(CreatePostRequest(url, std::move(data)), timeout, ReadText, callback, progress);
}

int Post(std::string url, std::string data, float timeout, IWebRequestReceiver& receiver) {
    return Post(std::move(url), std::move(data), timeout, AnswerTo(receiver), ProgressTo(receiver));
}

int Post(std::string url, const Bytes& data, float timeout, PostBinaryCallback callback, ProgressCallback progress) {
    return CallBack<Bytes>(CreatePostRequest(url, data), timeout, ReadBytes, callback, progress);
}

int DownloadAssetBundle(std::string url, float timeout, AssetBundleCallback callback, ProgressCallback progress) {
    return CallBack<AssetBundle>({Method::Get, std::move(url)}, timeout, ReadBundle, callback, progress);
}

int DownloadAssetBundle(std::string url, float timeout, IAssetBundleDownloadReceiver& receiver) {
    return DownloadAssetBundle(std::move(url), timeout, AnswerTo(receiver), ProgressTo(receiver));
}

int DownloadAssetBundle(std::string url, BundleHash hash, float timeout, AssetBundleCallback callback,
                        ProgressCallback progress) {
    if (auto kept = BundleCache::Find(url, hash)) {
        // Called later, not here, so the caller has the id before the bundle arrives. That id is
        // not in runningReqs, so StopRequest passes over it.
        CallLater(Owner::App(), 0, [callback, kept] { CallIfSet(callback, WebRequestError{}, kept); });
        return ++nextReqId;
    }
    const auto keepAndDeliver = [=](const WebRequestError& error, const std::optional<AssetBundle>& bundle) {
        // Kept before the callback, so that asking again from within it can find the bundle. A
        // failed download leaves the earlier file alone.
        if (bundle) BundleCache::Keep(url, hash, *bundle);
        CallIfSet(callback, error, bundle);
    };
    return DownloadAssetBundle(url, timeout, keepAndDeliver, progress);
}

int DownloadAssetBundle(std::string url, BundleHash hash, float timeout, IAssetBundleDownloadReceiver& receiver) {
    return DownloadAssetBundle(std::move(url), hash, timeout, AnswerTo(receiver), ProgressTo(receiver));
}

Task<WebResponse<Http::Fields>> Head(std::string url, float timeout) {
    return Await<Http::Fields>({Method::Head, std::move(url)}, timeout, ReadHeaders);
}

Task<WebResponse<std::string>> Get(std::string url, float timeout) {
    return Await<std::string>({Method::Get, std::move(url)}, timeout, ReadText);
}

Task<WebResponse<std::string>> Post(std::string url, std::string data, float timeout,
                                    std::optional<Http::Fields> headers) {
    return Await<std::string>(CreatePostRequest(url, std::move(data), std::move(headers)), timeout, ReadText);
}

Task<WebResponse<Bytes>> Post(std::string url, const Bytes& data, float timeout) {
    return Await<Bytes>(CreatePostRequest(url, data), timeout, ReadBytes);
}

void StopRequest(int reqId) {
    if (runningReqs.contains(reqId)) stopReqs.insert(reqId);
}

// Nothing is lost by overwriting, since marked ids are running ones too. Requests started
// afterwards are not affected.
void CancelAllRequest() { stopReqs = runningReqs; }

}  // namespace VantorModule::Network::WebRequestHelper
