#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/io/http.h"

// Links by which the publisher's apps start one another: "glyphwood-ksedu://host?key=value".
namespace DeepLinkConstant {

std::string GetAppUrl(std::string_view appName);
std::string CurrentAppUrl();

}  // namespace DeepLinkConstant

namespace DeepLinkReceiver {

// The values of a repeated key are joined with commas.
using Query = std::map<std::string, std::string>;
using OnDeepLink = std::function<void(const std::string& host, const Query& query)>;

// Whether the game was started through a link of its own scheme; the handler has then been called.
bool CallIfActivated(const OnDeepLink& handler = {});

}  // namespace DeepLinkReceiver

namespace DeepLinkCaller {

void OpenApp(std::string_view appName, const Http::Fields& arguments);

}  // namespace DeepLinkCaller
