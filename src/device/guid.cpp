/*
 * Draws bytes from OpenSSL's random generator and formats sixteen of them as a version 4 GUID.
 */
#include "device/guid.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace device {

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system has no random bytes to give");
    return bytes;
}

std::string NewGuid() {
    std::string bytes = SecureRandomBytes(16);
    // Version 4, standard variant.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10: 0xFF turns into 0xBF.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);

    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        // Without the cast, a byte above 0x7F could count as negative.
        text += fmt::format("{:02x}", static_cast<unsigned char>(bytes[i]));
    }
    return text;
}

}  // namespace device
