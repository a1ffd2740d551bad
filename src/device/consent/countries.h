#pragma once

#include <algorithm>
#include <string_view>

namespace device {

// Whether the law there wants players to be asked before ads are personalised.
inline bool IsConsentCountry(std::string_view country) {
    constexpr std::string_view kCountries[] = {"BE", "FR", "IT", "LU", "NL", "DE", "DK", "IE", "GB", "GR",
                                               "PT", "ES", "AT", "FI", "SE", "HU", "CY", "CZ", "EE", "LV",
                                               "LT", "MT", "PL", "SK", "SI", "BG", "RO", "HR", "BR"};
    return std::ranges::count(kCountries, country) > 0;
}

}  // namespace device
