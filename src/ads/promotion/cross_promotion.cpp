/*
 * Reports a promoted app's impressions and clicks to the attribution service, both with the fields
 * from Info, and opens the store on a click.
 */
#include "ads/promotion/cross_promotion.h"

#include "ads/ad_manager.h"
#include "ads/promotion/cross_promotion_manager.h"
#include "analytics/attribution/attribution_postback_sender.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"

// Without a manager in the scene this is the bare prefix.
std::string CrossPromotion::Af_siteid() {
    const auto* manager = CrossPromotionManager::Instance();
    return prefix_siteid_android + (manager ? manager->repositoryName : "");
}

TextMap CrossPromotion::Info() const {
    return {{"appid", App_id()},
            {"af_siteid", Af_siteid()},
            {"af_ad", Af_ad()},
            {"pid", ""},
            {"af_cost_model", ""},
            {"af_cost_currency", ""},
            {"af_cost_value", Af_cost_value()},
            {"c", zone}};
}

void CrossPromotion::Impress() {
    // Not checked here: callers ask IsImpressed first if they want one report for each activation.
    isImpressed = true;
    Debugger::Log("Impress {}", App_id());
    AttributionPostbackSender::SendCPImpressionEvent(Info());
}

void CrossPromotion::OnClick() const {
    Debugger::Log("OnClick {}", App_id());
    // No interstitial greets the player on the way back from the store.
    AdManager::Instance().SkipInterstitialOnce();
    // Reported before the store opens, because that takes the player out of the game.
    AttributionPostbackSender::SendCPClickEvent(Info());
    NativeInterface::OpenStore(App_id());
}
