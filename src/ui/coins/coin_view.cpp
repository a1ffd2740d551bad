/*
 * Builds the coin plate with its number and sparkles, and registers the template for pooled flying
 * coins. RegisterCoinTemplates has to run before the first FlyingCoinEffect::Create, which asks
 * the pool for that template by name.
 */
#include "engine/scene/templates.h"
#include "style/buttons.h"
#include "style/effects.h"
#include "ui/coins/coin_counter.h"
#include "ui/coins/flying_coin_effect.h"

CoinCounter& AddCoinCounter(SceneObject& parent, Place at, Action onClick) {
    const style::CoinPlate look = style::AddCoinPlate(parent, at);
    if (onClick) style::MakeTouchable(look.root, style::kCoinPlateSize, std::move(onClick));

    auto& widget = look.root.Add<CoinCounter>();
    widget.coinIconTr = look.coin.Object();
    widget.counter = look.root.Add<Counter>();
    widget.counter->fontText = look.amount;
    widget.counter->animationType = Counter::TYPE::SCALE;
    widget.starEffect = style::AddSparkles(look.coin.Object(), {}, 1.2f);
    // The sparkles must stay quiet until asked for: activation no longer starts them, and Clear
    // drops what is already there.
    widget.starEffect->settings.playsWhenActivated = false;
    widget.starEffect->Clear();
    return widget;
}

void RegisterCoinTemplates() {
    Templates::Register("FlyingCoinEffect", [](SceneObject& root) {
        root.Add<FlyingCoinEffect>().coinImage = style::AddIcon(root, "icon_coin");
    });
}
