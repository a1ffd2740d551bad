/*
 * Posts JSON and sorts what comes back into a usable reply or nothing. Send turns a missing URL or
 * a cancellation into a network error, and Post logs each failure and announces an expired
 * session. CallRestApi then deserializes the reply and reports one it cannot read.
 */
#include "services/web/rest_client.h"

#include "engine/base/strings.h"
#include "net/web/web_request_helper.h"
#include "platform/diagnostics/debugger.h"
#include "services/web/json_members.h"

namespace {

// The parameters are values because references could dangle while the coroutine is suspended.
Task<WebResponse<std::string>> Send(std::string url, std::string body, float timeout, Http::Fields headers) try {
    if (!url.empty()) co_return co_await WebRequestHelper::Post(url, body, timeout, headers);
    co_await NextFrame{};
    co_return WebResponse<std::string>{{.isNetworkError = true, .text = "no server is configured"}};
} catch (const Canceled&) {
    co_return WebResponse<std::string>{{.isNetworkError = true, .text = WebRequestHelper::CANCELED}};
}

}  // namespace

void RestClient::SetHeader(const std::string& name, std::string value) {
    // A repeated name replaces the old value, Content-Type included. Names are compared exactly,
    // so another letter case adds a second header.
    std::erase_if(headers, [&](const auto& header) { return header.first == name; });
    headers.emplace_back(name, std::move(value));
}

Task<std::optional<std::string>> RestClient::Post(std::string apiUrl, std::string body) const {
    const WebResponse<std::string> response = co_await Send(apiUrl, body, service.timeOutSec, headers);
    const std::string reply = response.resp.value_or("");
    if (service.logsReplies) {
        Debugger::Log("{} :: Backend :: apiUrl : {}", service.name, apiUrl);
        Debugger::Log("{} :: Backend :: error text : {}", service.name, response.error.text);
        Debugger::Log("{} :: Backend :: resultStr : {}", service.name, reply);
    }

    // Tested before the error text, so an expired session is recognized even when the response
    // also carries an error.
    if (Strings::Contains(reply, ResponseMessages::SessionExpired)) {
        Debugger::Log("Session Expired !!");
        CallIfSet(service.onSessionExpired);
    } else if (!Strings::Trim(response.error.text).empty()) {
        Debugger::Log("{} :: Backend :: error.text : {}", service.name, response.error.text);
    } else if (Strings::Trim(reply).empty()) {
        Debugger::Log("{} :: Backend :: resultStr is null or white space", service.name);
    } else {
        co_return reply;
    }
    co_return std::nullopt;
}

void RestClient::ReportUnreadable(const std::string& apiUrl, const std::exception& failure) const {
    // Passes on DiscreetMessage, since a parser's own message would quote part of the reply.
    Debugger::Assert(false, apiUrl + service.unreadableText + JsonMembers::DiscreetMessage(failure));
}
