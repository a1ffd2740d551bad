#pragma once

#include <functional>
#include <memory>
#include <string>

class Texture;

// How the operating system's answers come back. Any of them may be empty.
namespace Kestrova::Native {

using AlertCallback = std::function<void(bool isPositive)>;
using ShareCallback = std::function<void(bool isCanceled)>;
using PathCallback = std::function<void(const std::string& filePath)>;
// See device::Permission for the codes.
using PermissionCallback = std::function<void(int code)>;
using TextureCallback = std::function<void(std::shared_ptr<Texture>)>;

}  // namespace Kestrova::Native
