#pragma once

#include "engine/io/http.h"

// Plain HTTP requests that deliver the reply's text.
namespace Kestrova::Request {

using Callback = std::function<void(const std::string& responseText)>;

// For the next request only, of whatever kind. Throws std::invalid_argument for a name that is already waiting.
void SetHeader(std::string name, std::string value);

// The callback gets the body whatever the status. When no answer comes, that is logged and it is not called.
void GET(std::string url, Callback callback = {});
void POST(std::string url, const Http::Fields& form, Callback callback = {});
void PUT(std::string url, std::string data, Callback callback = {});
void PUT(std::string url, std::string method, std::string data, Callback callback = {});

// These fail with std::runtime_error, also for an error status.
Task<std::string> PostAsync(std::string url, Http::Fields form);
// Posts JSON, and gives up after 15 seconds.
Task<std::string> PostAsync(std::string url, std::string postData);

}  // namespace Kestrova::Request
