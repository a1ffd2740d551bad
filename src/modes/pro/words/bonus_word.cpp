/*
 * Gives the tiles of a bonus word a coin, and pays the word out. The money is credited as soon as
 * the word is found; the flights show it arriving, each landing passing its share to the counter.
 * The coin moves in a scope of its own, apart from the tile's animation, and a pending landing
 * tells the tile to leave its coin alone while it opens.
 */
#include "modes/pro/words/bonus_word.h"

#include "data/economy/earnings.h"
#include "data/system_config.h"
#include "data/wallet/wallet.h"
#include "engine/io/prefs.h"
#include "modules/pool/pooled.h"
#include "ui/coins/coin_counter.h"
#include "ui/coins/flying_coin_effect.h"

namespace ProMode {
namespace {

const Vec3 kCoinRest{0, -0.02f, -0.1f}, kCoinCorner{0.18f, 0.22f, -0.1f};
constexpr float kCornerScale = 0.55f;
// In the world, whatever the tile's size.
constexpr float kJumpHeight = 0.94f;
constexpr float kJumpSeconds = 0.21f, kFlightSeconds = 0.96f;
constexpr float kCoinInterval = 0.03f;

// A coin for each tile, at once, in one save with the find that the caller has just stored.
void CreditTiles(size_t count) {
    const Prefs::Batch oneSave;
    for (size_t i = 0; i < count; ++i)
        EarnInPlay(LOG_FROM::BONUS_WORD_LETTER, ItemId::kCoin, SystemConfig::BonusWordLetterReward);
    Wallet::Save();
}

}  // namespace

void BonusWordLetter::Reset() {
    KeywordLetterBase::Reset();
    coinIcon->SetAlpha(0);
    coinIcon->SetLocalPosition(kCoinRest);
    coinIcon->SetLocalScale(1);
}

void BonusWordLetter::Release() {
    // Ends the coin's motion while landing is still set, since the arrival callback reads it.
    // Clearing it afterwards settles a flight cut short.
    coinMotion.Renew();
    landing.reset();
    KeywordLetterBase::Release();
}

Sequence BonusWordLetter::MoveCoin() {
    coinMotion.Renew();
    return Sequence(coinMotion);
}

Sequence BonusWordLetter::PlayStartAnimation() {
    if (IsOpen()) return {};
    return KeywordLetterBase::PlayStartAnimation().Insert(0, MoveCoin().Append(coinIcon->FadeTo(1, kTurnSeconds)));
}

Sequence BonusWordLetter::AnimateOpenLetter(Color markingColor) {
    const Sequence opening = KeywordLetterBase::AnimateOpenLetter(markingColor);
    // After PayInto the coin is already on its way, and MoveCoin here would cut that off. A word
    // paid for earlier has no landing, so its coin just fades.
    return landing ? opening : opening.Insert(0, MoveCoin().Append(coinIcon->FadeTo(0, kTurnSeconds)));
}

Sequence BonusWordLetter::AnimateOpenByHintItem() {
    MoveCoin()
        .Append(coinIcon->LocalMoveTo(kCoinCorner, kTurnSeconds))
        .Join(coinIcon->ScaleTo(kCornerScale, kTurnSeconds))
        .Join(coinIcon->FadeTo(1, kTurnSeconds));
    return KeywordLetterBase::AnimateOpenByHintItem();
}

Sequence BonusWordLetter::GetCoin(Vec3 toPos, Vec3 mergePos, float delay, Action onComplete) {
    landing.emplace(std::move(onComplete));

    const float z = std::min(toPos.z, Position().z) - 0.2f;
    const Handle coin(FlyingCoinEffect::Create(0.8f, &Object()));
    coin->SetPosition({Position().x, Position().y + kJumpHeight, z});
    const std::vector<Vec3> path{{mergePos.x, mergePos.y + 3, z}, {toPos.x, toPos.y, z}};
    const Action arrive = [this] { landing->Settle(); };

    // The icon hangs under the scaled body, so world sizes are divided by its scale: at 0.5 the
    // top is 0.94 / 0.5 = 1.88. There the flying coin takes over.
    const Vec3 top{0, kJumpHeight / body->LocalScale().y, kCoinRest.z};
    // With a delay of 0.09 the icon jumps from 0.09 to 0.30 s and fades from 0.39, while the
    // flying coin sets off at 0.38, just before the icon goes.
    return MoveCoin()
        .Wait(delay)
        .Append(coinIcon->LocalMoveTo(top, kJumpSeconds).SetEase(Ease::OutBack))
        .Join(coinIcon->ScaleTo(1.77f / body->LocalScale().y, kJumpSeconds).SetEase(Ease::OutBack))
        .Wait(delay)
        .Append(coinIcon->FadeTo(0, kFlightSeconds / 10))
        .Insert(2 * delay + 0.2f, coin->Play(path, 1, kFlightSeconds, arrive, Ease::OutSine));
}

Sequence BonusWord::PayInto(CoinCounter& coinCounter) {
    const auto& tiles = Letters();
    constexpr int kCoin = SystemConfig::BonusWordLetterReward;
    // The same total appears three times: announced here, credited in one go, and handed over tile
    // by tile on landing. A change to one must reach the others.
    coinCounter.WillGainCoin(std::ssize(tiles) * kCoin);
    CreditTiles(tiles.size());

    // Five tiles give index 2, the middle one; four also give 2, right of centre. The word needs
    // at least one tile, or at throws.
    const Vec3 mergePos = tiles.at(tiles.size() / 2)->Position() + Vec3(0, 1, 0);
    const Sequence flights(*this);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const auto landed = [counter = Handle(coinCounter), isLast = i + 1 == tiles.size()] {
            if (!counter) return;
            counter->PreGain(kCoin);
            if (isLast) counter->PlayStarEffect();
        };
        auto& tile = static_cast<BonusWordLetter&>(*tiles[i]);
        flights.Insert(0, tile.GetCoin(coinCounter.CoinIconPosition(), mergePos, kCoinInterval * i, landed));
    }
    return flights;
}

KeywordLetterBase& BonusWord::CreateLetter(SceneObject& parent) { return TakeFromPool<BonusWordLetter>(parent); }

}  // namespace ProMode
