#pragma once

#include <string>
#include <string_view>

// Text as a raw Deflate stream in Base64.
namespace Compresser {

std::string Zip(std::string_view originStr);
// Throws CodecError.
std::string Unzip(std::string_view compressedStr);

}  // namespace Compresser
