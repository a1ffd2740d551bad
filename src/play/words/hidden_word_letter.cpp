/*
 * Runs one slot of a hidden word: a blank and a star that give way to a letter, and the reward
 * flights that start from the star. Opening can be plain, animated or for marking, and each sets
 * isOpen at once, however far the animation has got. GetStar just lifts and fades the star.
 * GetCoin and GetCoin2 share PayOut, which credits the coins before it animates, while
 * GetCoinForCoinJar credits nothing and sends up a separate star under the parent it is given.
 * Release has to stop these flights before the slot is recycled.
 */
#include "play/words/hidden_word_letter.h"

#include <fmt/format.h>

#include "data/economy/earnings.h"
#include "data/system_config.h"
#include "data/visual_config.h"
#include "engine/scene/camera.h"
#include "modules/pool/pooled.h"
#include "platform/diagnostics/debugger.h"
#include "play/words/star_icon.h"
#include "ui/coins/coin_reward.h"
#include "ui/coins/flying_coin_effect.h"
#include "ui/motion/tween_ext.h"

namespace {

constexpr float kStarY = 0.12f;
constexpr float kLowJump = 0.82f, kHighJump = 3.82f;
constexpr float kJumpScale = 2.222f, kJumpTime = 0.8f, kStarFadeTime = 0.2f;
constexpr float kCoinScale = 0.8f;

const VisualConfig& Config() { return VisualConfig::Instance(); }

// The highest that a star or coin may rise and still be seen whole.
float CeilingOver(const Placed& thing) {
    // One unit below the top of the view: a top edge at 10 gives 9. Without a camera, half the
    // design height serves as the top edge.
    const Camera* camera = Camera::Of(thing);
    return (camera ? camera->View().max.y : Camera::kDesignSize.y / 2) - 1;
}

void LogPoint(std::string_view name, Vec3 point) {
    Debugger::Log(fmt::format("{}({:.2f}, {:.2f}, {:.2f})", name, point.x, point.y, point.z));
}

}  // namespace

HiddenWordLetter& HiddenWordLetter::Create(char letter, SceneObject& parent) {
    auto& slot = TakeFromPool<HiddenWordLetter>(parent);
    slot.Init(letter);
    return slot;
}

void HiddenWordLetter::Init(char letter) {
    isOpen = false;
    label->SetText({letter});
    label->SetLocalScale(1);
    label->SetActive(false);
    plate->SetActive(true);
    blank->SetLocalScale(1);
    blank->SetActive(true);
    starIcon->SetActive(true);
    starIcon->SetLocalPosition({0, kStarY, -0.5f});
    starIcon->SetLocalScale(1);
    starIcon->SetColor(Color::White());
}

void HiddenWordLetter::Release() {
    // A coin hands itself back when its flight is killed.
    KillTweensUnder(*this);
    // The field is still set only when the flight was cut short before the star's fade ended;
    // otherwise the fade's callback has emptied it.
    if (const auto star = std::exchange(flyingStar, {})) KSPool::Abandon(*star);
    KSRecycler::Release();
}

// The step from one slot's centre to the next, the same for every letter, so a row's width depends
// on its text's length and not on its glyphs.
float HiddenWordLetter::GetRenderedWidth() { return Config().hiddenWordLetterGap; }

void HiddenWordLetter::SetStyle(Color color, std::optional<float> fontSize) {
    label->SetColor(color);
    blank->SetAlpha(color.a);
    if (fontSize) label->SetFontSize(*fontSize);
}

void HiddenWordLetter::OpenLetter() {
    isOpen = true;
    blank->SetActive(false);
    label->SetActive(true);
}

void HiddenWordLetter::OpenLetterForMarking() {
    // An opening still under way would go on scaling and fading a label that is hidden here.
    opening.Kill();
    isOpen = true;
    blank->SetActive(false);
    label->SetActive(false);
    plate->SetActive(false);
}

Sequence HiddenWordLetter::AnimateOpenLetter() {
    // Brings an earlier opening to its end, without its callbacks, so that it cannot overwrite the
    // starting values set below.
    StopAnimateOpenLetter();
    isOpen = true;
    label->SetLocalScale({0, 0, 1});
    label->SetAlpha(0);
    label->SetActive(true);
    opening = Sequence(*this)
                  .Id(TweenId("OpenHdLetter_", *this))
                  .Append(blank->ScaleTo(0, 0.2f))
                  .Join(blank->FadeTo(0, 0.2f))
                  .Call([this] { blank->SetActive(false); })
                  .Append(label->ScaleTo(1, 0.2f))
                  .Join(label->FadeTo(1, 0.2f));
    return opening;
}

void HiddenWordLetter::StopAnimateOpenLetter() { opening.Complete(Callbacks::Skip); }

Sequence HiddenWordLetter::PlayStartAnimation() {
    // Keeps the label's tint and zeroes the alpha of both label and blank, so that whichever is
    // showing fades in from nothing.
    SetStyle(label->GetColor().WithAlpha(0));
    return Sequence(*this).Append(label->FadeTo(1, 0.3f)).Join(blank->FadeTo(1, 0.3f));
}

Sequence HiddenWordLetter::AnimateSuccessFadeOut() {
    // One tween carries both the change of tint and the fade, since the target colour has an alpha
    // of 0.
    return Sequence(*this).Append(label->ColorTo(Config().keywordCheckedColor.WithAlpha(0), 0.4f));
}

Sequence HiddenWordLetter::AnimateRegenFadeIn() {
    // Tweens the letter and the blank together, so it serves open and covered slots alike.
    return Sequence(*this).Append(label->ColorTo(Config().keywordColor, 0.5f)).Join(blank->FadeTo(1, 0.5f));
}

Sequence HiddenWordLetter::AnimateSuccessCheckOnly() {
    return Sequence(*this).Append(label->ColorTo(Config().keywordCheckedColor, 0.2f));
}

// Ends with the fade, so that what is joined next starts with it.
Sequence HiddenWordLetter::JumpStar(float toY, float delay) {
    starIcon->SetLocalPosition({0, kStarY, -10});
    return Sequence(*this)
        .Wait(delay)
        .Append(starIcon->LocalMoveYTo(toY, kJumpTime).SetEase(Ease::OutBack))
        .Join(starIcon->ScaleTo(kJumpScale, kJumpTime).SetEase(Ease::OutBack))
        .Append(starIcon->FadeTo(0, kStarFadeTime));
}

void HiddenWordLetter::GetStar(float delay, Action onComplete) {
    // The callback comes after the wait, the 0.8 s jump and the 0.2 s fade: a delay of 0.5 puts it
    // at 1.5 s.
    JumpStar(0.8f, delay).OnComplete(std::move(onComplete));
}

Sequence HiddenWordLetter::GetCoinForCoinJar(Vec3 toPos, Vec3 mergePos, float delay, SceneObject& parent,
                                             Action onComplete) {
    const Vec3 from = Position();
    const float z = toPos.z - 0.2f;
    const float ceiling = CeilingOver(*this);
    // The separate star takes over from this one. IsStarLetter turns false here, before the delay
    // has passed.
    starIcon->SetActive(false);

    const Handle flyingCoin(FlyingCoinEffect::Create(kCoinScale, &parent));
    flyingCoin->SetPosition({from.x, std::min(from.y + 3.12f, ceiling), z});
    flyingStar = StarIcon::Create(parent);
    flyingStar->SetPosition({from.x, from.y + kStarY, z - 10});

    // Up to where the word's coins gather, then in an arc from the jar's right over its top and down into it.
    const std::vector<Vec3> path{{from.x, from.y + kLowJump, z},   {mergePos.x, std::min(mergePos.y + 3, ceiling), z},
                                 {toPos.x + 1, toPos.y + 0.9f, z}, {toPos.x + 0.5f, toPos.y + 1.4f, z},
                                 {toPos.x, toPos.y + 0.9f, z},     {toPos.x, toPos.y, z}};
    LogPoint("---- path[0] : ", path.front());
    LogPoint("---- mergePos : ", mergePos);
    LogPoint("---- toPos : ", toPos);

    // The ceiling is a height in the world, so it is brought into the parent's space before it
    // caps the jump. If it comes to 3 there, the jump drops from 3.82 to 3.
    const float jumpY = std::min(kHighJump, parent.ToLocal({0, ceiling}).y);
    // After the delay the star jumps, then its fade and the coin's flight start together. The
    // fade's callback lets go of the star, so a later Release leaves it alone.
    return Sequence(*this)
        .Wait(delay)
        .Append(flyingStar->JumpWithScale(jumpY, kJumpScale, kJumpTime))
        .Append(flyingStar->FadeOut(kStarFadeTime).Call([this] { flyingStar = {}; }))
        .Join(flyingCoin->Play(path, kCoinScale, 0.8f, std::move(onComplete), Ease::InSine));
}

// Here the coin passes 3 above mergePos after a star jump of 3.82; GetCoin2 sends it 0.5 below
// mergePos after a jump of 0.82.
void HiddenWordLetter::GetCoin(Vec3 toPos, Vec3 mergePos, float delay, Action onComplete) {
    PayOut({kHighJump, 3, SystemConfig::HiddenWordLetterReward}, toPos, mergePos, delay, std::move(onComplete));
}

void HiddenWordLetter::GetCoin2(Vec3 toPos, Vec3 mergePos, float delay, Action onComplete) {
    PayOut({kLowJump, -0.5f, SystemConfig::PopHiddenWordLetterReward}, toPos, mergePos, delay, std::move(onComplete));
}

void HiddenWordLetter::PayOut(Payout payout, Vec3 toPos, Vec3 mergePos, float delay, Action onComplete) {
    const Vec3 from = Position();
    const float z = toPos.z - 0.2f;
    // The wallet and the log get the same count before any tween exists, so the coin's arrival has
    // nothing left to pay and only reports through onComplete.
    CreditReward(
        {.coins = payout.coins, .log = EarningLog(LOG_FROM::HIDDEN_WORD_LETTER_REWARD, ItemId::kCoin, payout.coins)});
    const Handle flyingCoin(FlyingCoinEffect::Create(kCoinScale, &Object()));
    flyingCoin->SetLocalPosition({0, payout.jumpY, z});

    const std::vector<Vec3> path{
        {from.x, from.y + kLowJump, z}, {mergePos.x, mergePos.y + payout.mergeHeight, z}, {toPos.x, toPos.y, z}};
    // The coin sets off as the star starts to fade: with a delay of 0.5, that is at 1.3 s.
    JumpStar(payout.jumpY, delay).Join(flyingCoin->Play(path, 1, 1.2f, std::move(onComplete), Ease::InSine));
}
