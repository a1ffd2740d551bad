/*
 * Launches coins one by one and settles what is owed through a shared Debt, which the last
 * landing, the end of the sequence and its kill all try to settle.
 */
#include "ui/coins/coin_flight.h"

#include "ui/coins/debt.h"
#include "ui/coins/flying_coin_effect.h"

namespace {

constexpr float kGap = 0.1f;
constexpr float kFlightTime = 1;
constexpr float kInFront = 0.2f;

Sequence FlyOne(const CoinFlight& flight, Action onLanded) {
    SceneObject& parent = flight.parent ? *flight.parent : *flight.target;
    FlyingCoinEffect* coin = FlyingCoinEffect::Create(1, &parent);
    if (!coin) return {};
    // The whole flight stays in this one plane; the depths of start and target are ignored.
    const float z = parent.Position().z - kInFront;
    coin->SetPosition({flight.from.x, flight.from.y, z});
    return coin->Play(Vec3(Vec2(flight.target->Position()), z), 1, kFlightTime, std::move(onLanded));
}

}  // namespace

Sequence FlyCoins(CoinFlight flight) {
    const auto debt = std::make_shared<Debt>(std::move(flight.arrived));
    const Action settle = [debt] { debt->Settle(); };
    const Action landed = [debt, landed = flight.landed] {
        // Once all is settled, a coin landing late adds nothing.
        if (!debt->IsSettled()) CallIfSet(landed);
    };

    const Sequence coins(Owner::App());
    for (int k = 0; flight.target && k < flight.count; ++k)
        coins.Insert(flight.delay + kGap * k, FlyOne(flight, k == flight.count - 1 ? settle : landed));
    // Covers the cases in which no last coin lands: no target, a count of 0, or a coin that could
    // not be created.
    coins.Call(settle).OnKill(settle);
    // Wrapped, so that the caller's own callbacks cannot replace these.
    return Sequence(Owner::App()).Append(coins);
}

// 23 in units of 5 give 4 coins, and 3 give 1.
int CoinsFor(int amount, int unit) { return unit > 0 ? std::max(amount / unit, 1) : 1; }
