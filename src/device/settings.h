#pragma once

#include <string>
#include <string_view>

// The resource "glyphwood.settings": hosts and keys that have no configuration file of their own, as one JSON object.
namespace device::Settings {

// The text at a dotted path such as "encryptor.key"; empty when there is none. An empty root means no request.
std::string Text(std::string_view path);
// The root at that path followed by the rest; empty when the root is.
std::string Url(std::string_view path, std::string_view rest);

}  // namespace device::Settings
