/*
 * Sends HTTP requests through libcurl's multi interface, driven by the frame loop. Send puts a
 * State in the transfers list and starts it; PumpTransfers moves the data, ends what has been
 * answered, takes it off the list and runs its callback. Every way of finishing goes through
 * State::End, which frees the connection but calls nobody. AwaitTransfers blocks until all are
 * done or time is up, and AbortAllTransfers drops the rest without callbacks.
 */
#include "engine/io/http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/base/steps.h"
#include "engine/base/strings.h"
#include "engine/tasks/waits.h"

using Failure = Http::Response::Failure;

struct Http::Transfer::State {
    // Gives libcurl this object's address, so the State must not move or die before End; the
    // transfers list keeps it alive.
    void Start(CURLM* transport);
    // Lets go of the connection; the callback is left to the frame loop.
    void End(Failure failure, std::string error = {});

    Request request;
    std::function<void(const Response&)> onDone;
    Response response;
    bool isDone = false;
    // A frame has waited for it.
    bool isAwaited = false;
    float downloadProgress = 0;
    float uploadProgress = 0;

    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerLines = nullptr;
};

namespace {

using State = Http::Transfer::State;

constexpr long kMaxRedirects = 16;

// libcurl, opened for the first request rather than linked: linked, it and the score of libraries that it needs would
// be loaded at every start, and would make each symbol that is looked up after them, such as the graphics driver's,
// slower to find.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

// All or nothing: if one function is missing, the library is closed again and counts as absent.
std::optional<Curl> OpenCurl() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    Curl curl{};
    bool isWhole = true;
    // The type comes from the field, so each symbol is cast to its own signature.
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        isWhole = isWhole && function;
    };
    find(curl.global_init, "curl_global_init");
    find(curl.multi_init, "curl_multi_init");
    find(curl.multi_cleanup, "curl_multi_cleanup");
    find(curl.multi_perform, "curl_multi_perform");
    find(curl.multi_poll, "curl_multi_poll");
    find(curl.multi_info_read, "curl_multi_info_read");
    find(curl.multi_add_handle, "curl_multi_add_handle");
    find(curl.multi_remove_handle, "curl_multi_remove_handle");
    find(curl.easy_init, "curl_easy_init");
    find(curl.easy_cleanup, "curl_easy_cleanup");
    find(curl.easy_setopt, "curl_easy_setopt");
    find(curl.easy_getinfo, "curl_easy_getinfo");
    find(curl.easy_strerror, "curl_easy_strerror");
    find(curl.slist_append, "curl_slist_append");
    find(curl.slist_free_all, "curl_slist_free_all");
    if (isWhole) return curl;
    dlclose(library);
    return std::nullopt;
}

// Null when the system has no libcurl.
const Curl* TheCurl() {
    // Tried once; a failure is remembered as well.
    static const std::optional<Curl> curl = OpenCurl();
    return curl ? &*curl : nullptr;
}

// Only once TheCurl has been found.
const Curl& Lib() { return *TheCurl(); }

// Made for the first request: a game without servers never pays for it.
CURLM* multi = nullptr;
// Holds ended transfers too, until PumpTransfers has taken them off to run their callbacks.
std::vector<std::shared_ptr<State>> transfers;

size_t OnBody(char* bytes, size_t, size_t count, void* transfer) {
    static_cast<State*>(transfer)->response.body.append(bytes, count);
    // Any other number would make libcurl break off the transfer.
    return count;
}

size_t OnHeaderLine(char* bytes, size_t, size_t count, void* transfer) {
    Http::Response& response = static_cast<State*>(transfer)->response;
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        // Each answer of a redirect starts over. The status line words the error, should this one be one.
        response.headers.clear();
        response.error = Strings::Trim(line);
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        // Split at the first colon, so "X-Id: a:b" gives "X-Id" and "a:b". The blank line that
        // closes the headers has none and is passed over.
        response.headers.emplace_back(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
    }
    return count;
}

// The whole is 0 while the length is unknown; progress then stays at 0 until End sets it to 1.
float Fraction(curl_off_t part, curl_off_t whole) { return whole > 0 ? static_cast<float>(part) / whole : 0; }

int OnProgress(void* transfer, curl_off_t toDownload, curl_off_t downloaded, curl_off_t toUpload, curl_off_t uploaded) {
    static_cast<State*>(transfer)->downloadProgress = Fraction(downloaded, toDownload);
    static_cast<State*>(transfer)->uploadProgress = Fraction(uploaded, toUpload);
    // Anything but 0 would abort the transfer.
    return 0;
}

// A line break would let a value add headers of its own.
bool BreaksLine(const Http::Fields::value_type& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

// For an empty value, libcurl wants the name with a semicolon; with a colon it would leave the
// header out.
curl_slist* HeaderLines(const Http::Fields& headers) {
    // A name without a value keeps libcurl from adding that header by itself.
    curl_slist* lines = Lib().slist_append(Lib().slist_append(nullptr, "Expect:"), "Content-Type:");
    for (const auto& [name, value] : headers)
        lines = Lib().slist_append(lines, (value.empty() ? name + ';' : name + ": " + value).c_str());
    return lines;
}

void SetMethod(CURL* easy, const Http::Request& request) {
    if (request.method == Http::Method::Head) Lib().easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (request.method == Http::Method::Put) Lib().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    // Comes after Put's own name so that it replaces it. The method still decides about the body:
    // Post with the verb PATCH sends one, Get with the verb DELETE does not.
    if (!request.verb.empty()) Lib().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.verb.c_str());
    if (request.method == Http::Method::Put || request.method == Http::Method::Post) {
        // An explicit size lets the body contain zero bytes.
        Lib().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl keeps this pointer and makes no copy, so the request's body must stay untouched
        // until End.
        Lib().easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
}

void EndAnsweredTransfers() {
    if (!multi) return;
    int ignored = 0;
    // Does what can be done now without waiting, so it has to be called again and again.
    Lib().multi_perform(multi, &ignored);
    while (const CURLMsg* message = Lib().multi_info_read(multi, &ignored)) {
        State* transfer = nullptr;
        Lib().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is copied out first, because End removes the handle and the message is
        // invalid after that.
        switch (const CURLcode result = message->data.result) {
            // The exchange as such succeeded; the server may still have answered with an error
            // status.
            case CURLE_OK: transfer->End(Failure::None); break;
            case CURLE_OPERATION_TIMEDOUT: transfer->End(Failure::Timeout, "Request timeout"); break;
            default: transfer->End(Failure::Network, Lib().easy_strerror(result));
        }
    }
}

}  // namespace

void State::Start(CURLM* transport) {
    multi = transport;
    easy = Lib().easy_init();
    headerLines = HeaderLines(request.headers);
    Lib().easy_setopt(easy, CURLOPT_PRIVATE, this);
    // libcurl copies this string, so the temporary may go.
    Lib().easy_setopt(easy, CURLOPT_URL, Strings::Replace(request.url, " ", "%20").c_str());
    // An address with another scheme, such as a local file's, fails.
    Lib().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Lib().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Lib().easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    Lib().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    Lib().easy_setopt(easy, CURLOPT_HTTPHEADER, headerLines);
    // Rounded up, because libcurl takes 0 as no limit: 0.0004 seconds becomes 1 millisecond. A
    // timeout of exactly 0 does mean no limit.
    Lib().easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request.timeoutSeconds * 1000)));
    // Keeps libcurl from using signals for its timeouts, as they would concern the whole process.
    Lib().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name look-up that hangs.
    Lib().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    Lib().easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    Lib().easy_setopt(easy, CURLOPT_WRITEDATA, this);
    Lib().easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeaderLine);
    Lib().easy_setopt(easy, CURLOPT_HEADERDATA, this);
    Lib().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    Lib().easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Without this, OnProgress is never called.
    Lib().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    SetMethod(easy, request);
    // Only registers the transfer; the data moves in later calls to multi_perform.
    Lib().multi_add_handle(multi, easy);
}

void State::End(Failure failure, std::string error) {
    // The first ending counts, so an abort after the answer changes nothing.
    if (std::exchange(isDone, true)) return;
    long status = 0;
    if (easy) {
        // Must be read before the handle is cleaned up. The handle in turn leaves the multi before
        // it is freed, and the header lines go last, as libcurl uses them without a copy.
        Lib().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        Lib().multi_remove_handle(multi, easy);
        Lib().easy_cleanup(std::exchange(easy, nullptr));
        Lib().slist_free_all(std::exchange(headerLines, nullptr));
    }
    response.failure = failure;
    if (failure == Failure::None) {
        response.status = static_cast<int>(status);
        downloadProgress = uploadProgress = 1;
    }
    // For an HTTP error the status line left by OnHeaderLine stays; otherwise it gives way to the
    // given text, which is empty on success.
    if (!response.IsHttpError()) response.error = std::move(error);
}

// A handle that was never sent counts as done, so a loop that waits for it ends.
bool Http::Transfer::IsDone() const { return !state || state->isDone; }
float Http::Transfer::DownloadProgress() const { return state ? state->downloadProgress : 0; }
float Http::Transfer::UploadProgress() const { return state ? state->uploadProgress : 0; }
int64_t Http::Transfer::DownloadedBytes() const { return std::ssize(Result().body); }

const Http::Response& Http::Transfer::Result() const {
    static const Response neverSent{.failure = Failure::Aborted, .error = "Request not sent"};
    return state ? state->response : neverSent;
}

void Http::Transfer::Abort() {
    if (state) state->End(Failure::Aborted, "Request aborted");
}

// The callback never runs inside this call. Even a request that fails at once is only marked as
// done, and PumpTransfers reports it.
Http::Transfer Http::Send(Request request, std::function<void(const Response&)> onDone) {
    const auto transfer = transfers.emplace_back(std::make_shared<State>());
    transfer->request = std::move(request);
    transfer->onDone = std::move(onDone);
    // Also true again after AbortAllTransfers, so requests can be sent after it.
    if (!multi && TheCurl()) {
        Lib().global_init(CURL_GLOBAL_DEFAULT);
        multi = Lib().multi_init();
    }
    if (!multi)
        transfer->End(Failure::Network, "libcurl cannot be loaded");
    else if (std::ranges::any_of(transfer->request.headers, BreaksLine))
        transfer->End(Failure::Network, "A header contains a line break");
    else
        transfer->Start(multi);
    return Transfer(transfer);
}

Task<Http::Response> Http::Fetch(Request request) {
    const Transfer transfer = Send(std::move(request));
    // Waits at least one frame, even if the request has already failed. The handle keeps the State
    // alive after it leaves the list.
    do co_await NextFrame{};
    while (!transfer.IsDone());
    co_return transfer.Result();
}

int Http::TransfersInFlight() { return static_cast<int>(transfers.size()); }

void engine::PumpTransfers() {
    if (transfers.empty()) return;
    EndAnsweredTransfers();
    // Walks a copy, since a callback may send or abort transfers and so change the list.
    for (const auto snapshot = transfers; const auto& transfer : snapshot) {
        if (!transfer->isDone) continue;
        std::erase(transfers, transfer);
        // Taking the callback out makes sure that it runs once and that what it captured is let
        // go.
        RunGuarded([&] { CallIfSet(std::exchange(transfer->onDone, {}), transfer->response); });
    }
}

// Blocks the calling thread but runs no callbacks; those wait for PumpTransfers. The longer or
// shorter limit for new transfers applies when at least one has not been through here before.
void engine::AwaitTransfers(double seconds, double secondsForNew) {
    const bool isAnyNew = std::ranges::any_of(transfers, [](const auto& transfer) { return !transfer->isAwaited; });
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(isAnyNew ? secondsForNew : seconds);
    for (const auto& transfer : transfers) transfer->isAwaited = true;
    while (!transfers.empty()) {
        EndAnsweredTransfers();
        if (std::ranges::all_of(transfers, [](const auto& transfer) { return transfer->isDone; })) return;
        // Rounded up, so that a last 0.3 milliseconds are still waited for as 1 and not cut to 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        // Returns early when there is something to do, hence the loop. A transfer that is not done
        // was started, so the multi exists here.
        Lib().multi_poll(multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

void engine::AbortAllTransfers() {
    // Each transfer leaves the multi in its Abort, so this has to come before the multi's own
    // clean-up. Those that had ended but were not yet reported lose their callbacks too.
    for (const auto& transfer : std::exchange(transfers, {})) {
        Http::Transfer(transfer).Abort();
        transfer->onDone = {};
    }
    if (multi) Lib().multi_cleanup(std::exchange(multi, nullptr));
}
