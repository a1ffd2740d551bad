/*
 * Supplies the friends list of a bridge that has none, and the type names that serve as the social
 * type in requests.
 */
#include "services/account/login_bridge.h"

#include "engine/base/guard.h"

void LoginBridge::GetFriends(FriendsCallback callback) { CallIfSet(callback, std::vector<std::string>()); }

std::string NameOf(LoginBridge::TYPE type) {
    // Keep the enumerators' order; a stored 7 comes out as "7".
    constexpr const char* kNames[] = {"NONE", "FACEBOOK", "APPLE", "GOOGLE", "FACEBOOK_UWP"};
    const int number = static_cast<int>(type);
    return number >= 0 && number < std::ssize(kNames) ? kNames[number] : std::to_string(number);
}
