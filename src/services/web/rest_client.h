#pragma once

#include "engine/io/http.h"
#include "platform/json/simple_json_converter.h"

namespace ResponseMessages {
// How a server says that the session key is no longer valid.
inline constexpr char SessionExpired[] = "Invalid authentication credentials";
}  // namespace ResponseMessages

// JSON over HTTP POST, as the account and gift services speak it.
class RestClient {
public:
    struct Service {
        // Begins its log lines.
        std::string name;
        float timeOutSec;
        // Stands between the URL and the reason when a reply cannot be read.
        std::string unreadableText;
        // Only for a service whose replies hold no secrets.
        bool logsReplies = false;
        // What the server saying that the session key is no longer valid ends.
        Action onSessionExpired;
    };

    explicit RestClient(Service service) : service(std::move(service)) {}

    // Empty without a root.
    static std::string Url(const std::string& root, const char* path) { return root.empty() ? root : root + path; }

    // For this and all later requests.
    void SetHeader(const std::string& name, std::string value);

    // The reply's record, whatever its result; nothing after any failure. An empty URL is a network error.
    template <class T>
    Task<std::optional<T>> CallRestApi(std::string apiUrl, std::string paramJsonStr) const {
        const std::optional<std::string> reply = co_await Post(apiUrl, paramJsonStr);
        try {
            if (reply) co_return SimpleJsonConverter::Deserialize<T>(*reply);
        } catch (const std::exception& failure) {
            ReportUnreadable(apiUrl, failure);
        }
        co_return std::nullopt;
    }

private:
    Task<std::optional<std::string>> Post(std::string apiUrl, std::string body) const;
    void ReportUnreadable(const std::string& apiUrl, const std::exception& failure) const;

    Service service;
    Http::Fields headers{{"Content-Type", "application/json"}};
};
