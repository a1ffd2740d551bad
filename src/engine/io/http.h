#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

// The HTTP transport. Transfers advance between frames and never block one. Only http and https are spoken, and
// certificates are checked.
namespace Http {

enum class Method { Head, Get, Put, Post };

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
    Method method = Method::Get;
    std::string url;
    Fields headers;
    std::string body;
    // For the whole transfer; 0 sets no limit.
    float timeoutSeconds = 0;
    // Sent in place of the method's own name, such as "DELETE".
    std::string verb;
};

struct Response {
    enum class Failure { None, Network, Timeout, Aborted };

    // No answer came.
    bool IsNetworkError() const { return failure != Failure::None; }
    // The answer's status is 400 or more.
    bool IsHttpError() const { return status >= 400; }
    bool IsSuccess() const { return !IsNetworkError() && !IsHttpError(); }
    // Names compare without regard to case.
    std::optional<std::string> Header(std::string_view name) const;

    Failure failure = Failure::None;
    int status = 0;
    // Why it failed, in words, for either kind of error.
    std::string error;
    Fields headers;
    std::string body;
};

// A request on its way. Copies share it, and it goes on when all are dropped.
class Transfer {
public:
    struct State;

    Transfer() = default;
    explicit Transfer(std::shared_ptr<State> state) : state(std::move(state)) {}

    bool IsDone() const;
    // From 0 to 1.
    float DownloadProgress() const;
    float UploadProgress() const;
    int64_t DownloadedBytes() const;
    // Meaningful once done.
    const Response& Result() const;
    void Abort();

private:
    std::shared_ptr<State> state;
};

// The callback runs once, on the main thread in a later frame, also after a failure or an abort; not at exit.
Transfer Send(Request request, std::function<void(const Response&)> onDone = {});
Task<Response> Fetch(Request request);
int TransfersInFlight();

// For query values and forms: a blank becomes "+", and every byte but letters, digits and "()*-._~" becomes "%" and two
// lower-case digits.
std::string EscapeQuery(std::string_view text);
std::string UnescapeQuery(std::string_view text);
// Everything but letters, digits and "-._~" becomes "%" and two upper-case digits.
std::string EscapeData(std::string_view text);
// "a=1&b=2", escaped with EscapeQuery.
std::string FormBody(const Fields& fields);

}  // namespace Http
