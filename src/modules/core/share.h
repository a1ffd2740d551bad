#pragma once

#include <string>
#include <string_view>

// Links to the publisher's help site, which is the setting "helpSite.root". While that is empty, nothing opens.
namespace Share {

void SendFeedback();
void ShowPrivacyPolicyNotice();

// The publisher's name within a bundle identifier, by default this app's.
std::string GetPubId();
std::string GetPubId(std::string_view bundleId);

}  // namespace Share
