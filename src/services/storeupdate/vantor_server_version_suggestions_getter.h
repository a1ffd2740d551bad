#pragma once

#include "services/storeupdate/store_update_checker.h"

// Downloads the publisher's update suggestions for this game, until it has some.
class VantorServerVersionSuggestionsGetter final : public IVersionSuggestionsGetter {
public:
    static constexpr char UseTestServerKey[] = "UseStoreUpdateTestServer";

    // Empty while their roots are not set.
    static std::string ApiUrl();
    static std::string TestServerUrl();

    Task<std::vector<VersionSuggestion>> Get(CancelToken token) override;

private:
    void Read(const std::string& body);

    std::vector<VersionSuggestion> cache;
};
