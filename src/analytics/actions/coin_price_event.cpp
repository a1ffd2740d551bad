/*
 * Keeps a running float total of prices in a preference and publishes it, in hundredths, as the
 * event's int value.
 */
#include "analytics/actions/coin_price_event.h"

#include "engine/io/prefs.h"
#include "platform/diagnostics/debugger.h"

void CoinPriceEvent::AddPrice(float price) {
    constexpr float kLargestCounter = 2e9f;

    Debugger::Assert(price > 0, "must price > 0f, check coin's unit price");
    Prefs::SetFloat(TotalPriceKey(), TotalPrice() + price);
    Prefs::Save();
    // Clamped before the cast, because converting a float beyond int's range is undefined.
    SetValue(static_cast<int>(std::clamp(TotalPrice() * 100, 0.0f, kLargestCounter)));
}

float CoinPriceEvent::TotalPrice() const { return Prefs::GetFloat(TotalPriceKey()); }
