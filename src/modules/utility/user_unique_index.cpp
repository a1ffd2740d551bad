#include "modules/utility/user_unique_index.h"

#include <climits>
#include <ranges>

#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"
#include "platform/util/encoding.h"

namespace Utility::UserUniqueIndex {

const std::string& HashedVid() {
    static const std::string hashedVid = Encoding::Md5(Encoding::ToAscii(Profile::VID()));
    return hashedVid;
}

int GetUniqueIndex(int max) { return IndexOf(HashedVid(), max); }

int IndexOf(std::string_view digest, int max) {
    uint32_t bits = 0;
    const std::string_view low = digest.substr(0, sizeof bits);
    for (auto byte = low.rbegin(); byte != low.rend(); ++byte) bits = bits << 8 | static_cast<uint8_t>(*byte);
    const int number = static_cast<int>(bits);
    if (number == INT_MIN) {
        Debugger::Warning("UserUniqueIndex: the digest has no positive counterpart");
        return 0;
    }
    return max == 0 ? std::abs(number) : std::abs(number) % max;
}

}  // namespace Utility::UserUniqueIndex
