/*
 * Keeps a tile's count of unfound words and shows it on a badge. Changes to the count go through
 * SetCount, which also updates the text and the disc's colour. The badge is sized and placed with
 * the collider, and the shake moves only the face.
 */
#include "modes/smart/clue_letter.h"

#include "play/effects/play_effect.h"
#include "style/text.h"

namespace SmartMode {
namespace {

constexpr char kShakeId[] = "ClueLetterDecreaseCountAni";
constexpr float kBadgeZ = -3.1f;
constexpr float kUnitsPerTypeSize = 0.058f;

}  // namespace

ClueLetter& ClueLetter::Create(char c, int idx, int boardSize, int count, SceneObject& parent) {
    auto& letter = TakeFromPool<ClueLetter>(&parent);
    letter.Init(c, idx, boardSize, count);
    return letter;
}

void ClueLetter::Init(char c, int idx, int boardSize, int newCount) {
    Letter::Init(c, idx, boardSize);
    // A tile from the pool may have been left in the middle of a shake.
    face->SetLocalPosition({});
    SetCount(newCount);
}

void ClueLetter::SetCount(int newCount) {
    // The count stops at 0, so counting down an empty clue changes nothing.
    count = std::max(newCount, 0);
    countLabel->SetText(std::to_string(count));
    badgeDisc->SetColor(IsEmpty() ? style::kFaintInk : style::ShadeOf(style::Hue::Blue));
}

void ClueLetter::SetColliderSize(float pitch) {
    Letter::SetColliderSize(pitch);
    const float typeSize = std::max(pitch * CLUE_DEFAULT_SIZE * kUnitsPerTypeSize, style::kSmallestText);
    badge->SetLocalScale({typeSize, typeSize, 1});
    // Resizing puts the badge back on the right, so a tile beside a hub needs SetBadgeOnLeft again
    // afterwards.
    SetBadgeOnLeft(false);
}

void ClueLetter::SetBadgeOnLeft(bool isOnLeft) {
    badge->SetLocalPosition({size * CLUE_DEFAULT_POS_X * (isOnLeft ? -1 : 1), CLUE_DEFAULT_POS_Y, kBadgeZ});
}

Sequence ClueLetter::PlayDecreaseCountEffect() {
    Tweens::Complete(kShakeId, Callbacks::Run);
    // A shake that began during another would end beside its place.
    return Sequence(*this)
        .Id(kShakeId)
        .Append(face->ShakePosition({.duration = 0.12f, .strength = {-0.1f, 0, 0}, .vibrato = 20, .randomness = 0}))
        .Call([this] { face->SetLocalPosition({}); });
}

}  // namespace SmartMode
