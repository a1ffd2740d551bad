#pragma once

#include "analytics/core/ordered_map.h"
#include "engine/scene/component.h"

// The icon of one of the publisher's other apps. It reports one impression for each activation.
class CrossPromotion final : public Component {
public:
    static constexpr char prefix_siteid_android[] = "com.kestrova.go.";
    // The side to which its picture is drawn.
    static constexpr float kSize = 1.3f;

    // `af_ad` names the ad for the attribution service, and begins with the app's repository name and a "-".
    CrossPromotion(std::string app_id_android, std::string af_ad)
        : app_id_android(std::move(app_id_android)), af_ad(std::move(af_ad)) {}

    const std::string& App_id() const { return app_id_android; }
    const std::string& Af_ad() const { return af_ad; }
    static std::string Af_siteid();
    static std::string Af_cost_value() { return "0.0"; }
    std::string RepoName() const { return af_ad.substr(0, af_ad.find('-')); }
    bool IsImpressed() const { return isImpressed; }

    void Impress();
    // Opens its page in the store.
    void OnClick() const;

    // Where it is being shown.
    std::string zone;

private:
    void OnActivated() override { isImpressed = false; }
    TextMap Info() const;

    std::string app_id_android, af_ad;
    bool isImpressed = false;
};
