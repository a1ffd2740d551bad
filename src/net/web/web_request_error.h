#pragma once

#include <optional>
#include <string>

namespace VantorModule::Network {

// How an HTTP call went. There was no error when the text is empty.
struct WebRequestError {
    bool operator==(const WebRequestError&) const = default;

    // No answer came: a connection error, a stall or a cancellation.
    bool isNetworkError = false;
    // The server answered with an error status.
    bool isHttpError = false;
    std::string text;
};

// What an awaited call gives. Only a call that stalled has no payload; an HTTP error carries the server's.
template <class Payload>
struct WebResponse {
    WebRequestError error;
    std::optional<Payload> resp;
};

}  // namespace VantorModule::Network

using VantorModule::Network::WebRequestError;
using VantorModule::Network::WebResponse;
