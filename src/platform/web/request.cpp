/*
 * Builds each request, adds the headers left by SetHeader and sends it along one of two paths.
 * GET, POST and PUT go through Start, which runs WaitForRequest as a routine and reports through a
 * callback. The PostAsync pair goes through WaitForRequestPostAsyncInternal and reports through
 * the task's result or exception. Both paths draw on the same list of waiting headers, so
 * whichever request takes it first uses it up.
 */
#include "platform/web/request.h"

#include "platform/diagnostics/debugger.h"
#include "platform/tasks/task_manager.h"

namespace Kestrova::Request {
namespace {

constexpr float kJsonTimeoutSeconds = 15;

Http::Fields tempHeaders;

// A waiting header replaces the request's own of that name.
Http::Request WithTempHeaders(Http::Request request) {
    // The exchange empties the list before the request is sent, so the headers are spent even if
    // the request then fails.
    for (auto& header : std::exchange(tempHeaders, {})) {
        // A waiting Content-Type thus takes the place of the one that PostOf put in, and the
        // request never carries both.
        std::erase_if(request.headers, [&](const auto& own) { return own.first == header.first; });
        request.headers.push_back(std::move(header));
    }
    return request;
}

Http::Request PostOf(std::string url, std::string contentType, std::string body) {
    return {Http::Method::Post, std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

Http::Request FormPostOf(std::string url, const Http::Fields& form) {
    return PostOf(std::move(url), "application/x-www-form-urlencoded", Http::FormBody(form));
}

// The request and callback are taken by value to live in the coroutine's frame across the wait.
// The success line is only a view, so its text must outlive the routine; the callers here pass
// literals.
Routine WaitForRequest(Http::Request request, std::string_view successLine, Callback callback) {
    const Http::Response response = co_await Http::Fetch(request);
    // This asks for less than IsSuccess: a reply with an error status passes and still reaches the
    // callback.
    if (response.IsNetworkError()) {
        Debugger::Error(response.error);
        co_return;
    }
    Debugger::Verbose(successLine);
    CallIfSet(callback, response.body);
}

// The headers are taken here, while the caller is still in GET, POST or PUT, and not once the
// routine gets its turn. A header set right after the call therefore belongs to the following
// request.
void Start(Http::Request request, std::string_view successLine, Callback callback) {
    TaskManager::StartRoutine(WaitForRequest(WithTempHeaders(std::move(request)), successLine, std::move(callback)));
}

void StartPut(std::string url, std::string method, std::string data, Callback callback) {
    Start({.method = Http::Method::Put, .url = std::move(url), .body = std::move(data), .verb = std::move(method)},
          "Request::PUT success!", std::move(callback));
}

Task<std::string> WaitForRequestPostAsyncInternal(Http::Request request) {
    Debugger::Verbose("Request.PostAsync url : {}", request.url);
    // Taken before the wait, so a header set while this request is under way stays for a later
    // one.
    request = WithTempHeaders(std::move(request));
    Console::Info("<color=red>send</color>");
    const Http::Response response = co_await Http::Fetch(request);
    // The exception leaves through the task, so it surfaces where the caller awaits it.
    if (!response.IsSuccess()) throw std::runtime_error(response.error);
    Console::Info("<color=red>sended</color>");
    co_return response.body;
}

}  // namespace

void SetHeader(std::string name, std::string value) {
    Debugger::AssertNotEmpty(name, "Request.SetHeader name");
    Debugger::AssertNotEmpty(value, "Request.SetHeader value");
    if (std::ranges::count(tempHeaders, name, &Http::Fields::value_type::first) > 0)
        throw std::invalid_argument("The header " + name + " is already set");
    tempHeaders.emplace_back(std::move(name), std::move(value));
}

void GET(std::string url, Callback callback) {
    Debugger::Verbose("Request.Get url : {}", url);
    Start({.url = std::move(url)}, "Request::GET success!", std::move(callback));
}

void POST(std::string url, const Http::Fields& form, Callback callback) {
    Debugger::Verbose("Request.Post url : {}", url);
    Debugger::Verbose("Request.Post form: {} fields", form.size());
    Start(FormPostOf(std::move(url), form), "Form upload complete!", std::move(callback));
}

void PUT(std::string url, std::string data, Callback callback) {
    Debugger::Verbose("Request.Put url : {}", url);
    Debugger::Verbose("Request.Put data : {0} bytes", data.size());
    StartPut(std::move(url), "PUT", std::move(data), std::move(callback));
}

void PUT(std::string url, std::string method, std::string data, Callback callback) {
    Debugger::Verbose("Request.Put({}) url : {}", method, url);
    Debugger::Verbose("Request.Put({0}) data : {1} bytes", method, data.size());
    StartPut(std::move(url), std::move(method), std::move(data), std::move(callback));
}

// Not a coroutine itself: the form is encoded during the call, and the finished request is moved
// into the task.
Task<std::string> PostAsync(std::string url, Http::Fields form) {
    return WaitForRequestPostAsyncInternal(FormPostOf(std::move(url), form));
}

Task<std::string> PostAsync(std::string url, std::string postData) {
    Http::Request request = PostOf(std::move(url), "application/json", std::move(postData));
    request.timeoutSeconds = kJsonTimeoutSeconds;
    return WaitForRequestPostAsyncInternal(std::move(request));
}

}  // namespace Kestrova::Request
