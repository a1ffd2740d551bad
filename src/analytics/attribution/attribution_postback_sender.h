#pragma once

#include "analytics/core/ordered_map.h"

// Tells the attribution service that another app of the publisher was shown or tapped. The endpoints are the settings
// "attribution.impressionUrl" and "attribution.clickUrl". Without a network or consent a postback is dropped.
namespace AttributionPostbackSender {

// Needs "appid", "af_siteid", "af_ad", "pid", "af_cost_model", "af_cost_currency", "af_cost_value" and "c".
bool ValidateParameters(const TextMap& param);

// These fill in the publisher and the cost's model and currency.
void SendCPImpressionEvent(TextMap ps);
void SendCPClickEvent(TextMap ps);

}  // namespace AttributionPostbackSender
