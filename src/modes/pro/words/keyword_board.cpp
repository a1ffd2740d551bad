/*
 * Matches swiped letters against the level's words, plays and records finds, picks words for
 * hints, and brings the board forward for the wand. The entries, the record of finds and the hint
 * rounds share one order of words, so an index from either of the latter points into the entries.
 * Load lays out a level and ResetBoard clears it again. Level animations and the tint of closed
 * tiles run in separate scopes, so the blinking can be stopped alone.
 */
#include "modes/pro/words/keyword_board.h"

#include <algorithm>

#include "data/game_utility.h"
#include "data/visual_config.h"
#include "modes/pro/words/bonus_word.h"
#include "modules/pool/pooled.h"
#include "play/words/pop_in.h"
#include "ui/coins/coin_counter.h"

namespace ProMode {
namespace {

constexpr float kOutY = -13.4f, kSlideSeconds = 0.2f;
constexpr float kForwardY = -2, kForwardScale = 1.19f, kForwardSeconds = 0.5f;
// The enlarged card would be wider than the window.
constexpr float kForwardCardWidth = 0.93f;

}  // namespace

void KeywordBoard::Load(const Data::Level& level, GameUtility::MODE) {
    SetLocalY(LOCAL_POS_Y);
    SetOpacity(1);
    keywords = page->LayOut(level);
    // Words reads the entries, so they must be laid out first.
    found.Reset(Words());
    hintRounds = {};
}

void KeywordBoard::ResetBoard() {
    animations.Renew();
    tinting.Renew();
    SetLocalScale(1);
    card->SetLocalScale(1);
    ShowWandParts(false);
    AbandonAll(keywords);
    found.Reset();
}

std::vector<Data::Keyword> KeywordBoard::Words() const {
    std::vector<Data::Keyword> words;
    for (const auto& entry : keywords) words.push_back(entry->Word());
    return words;
}

KeywordBase* KeywordBoard::GetKeyword(std::string_view text) const {
    const auto entry = std::ranges::find_if(keywords, [text](const auto& each) { return each->Text() == text; });
    return entry == keywords.end() ? nullptr : entry->Get();
}

// The index goes down only at a bonus word: for 1, the first lowers it to 0 and the second is
// returned.
BonusWord* KeywordBoard::GetBonusWord(int index) const {
    for (const auto& entry : keywords)
        if (auto* bonus = dynamic_cast<BonusWord*>(entry.Get()); bonus && index-- == 0) return bonus;
    return nullptr;
}

// Finds

KeywordBase* KeywordBoard::CheckKeyword(const std::string& markingWord, int packageIdx, int levelIdx) {
    const auto index = found.Match(markingWord);
    if (!index) return nullptr;
    KeywordBase& entry = *keywords[*index];
    const Sequence find(animations);
    auto* bonus = dynamic_cast<BonusWord*>(&entry);
    if (bonus && !GameUtility::IsSavedBonusWord(packageIdx, levelIdx, entry.Text())) {
        // Into the save of its coins.
        GameUtility::SaveBonusWord(packageIdx, levelIdx, entry.Text());
        // PayInto comes before Mark, so the tiles know that their coins are flying when they are
        // told to open. It credits the coins during this call; the opening plays after the
        // flights.
        find.Append(bonus->PayInto(*coinCounter));
    }
    // Raised before Mark adds the word to the found ones.
    OnCheckSuccess.Raise();
    find.Append(Mark(entry)).Call([] { OnCompleteCheckAnimate.Raise(); });
    return &entry;
}

// Repeats a find without payment or events and jumps to its end. The callbacks must run, since one
// of them swaps the blank for the letter.
void KeywordBoard::RestoreFind(size_t wordIndex) { Mark(*keywords.at(wordIndex)).Complete(Callbacks::Run); }

Sequence KeywordBoard::Mark(KeywordBase& entry) {
    // Read before Add, so the first find gets the index of an empty record.
    const Color color = VisualConfig::Instance().MarkingColor(found.GetMarkingColorIndex());
    found.Add(entry.Word().Letters());
    return entry.AnimateSuccess(color);
}

// The hint and the wand

bool KeywordBoard::IsRemainHintPoint() const {
    return std::ranges::any_of(keywords, [](const auto& entry) { return entry->IsRemainHint(); });
}

KeywordBase* KeywordBoard::GetHintKeyword() {
    std::vector<HintRounds::Word> words;
    for (const auto& entry : keywords)
        words.push_back({dynamic_cast<BonusWord*>(entry.Get()) != nullptr, entry->HintLetterIndex()});
    const auto next = hintRounds.Next(words);
    return next ? keywords[*next].Get() : nullptr;
}

Sequence KeywordBoard::SetActiveInputMode(bool isActive) {
    for (const auto& entry : keywords)
        for (const auto& tile : entry->Letters()) tile->SetActiveInputMode(isActive);
    return isActive ? AnimateEnableInputMode() : AnimateDisableInputMode();
}

Sequence KeywordBoard::AnimateEnableInputMode() {
    ShowWandParts(true);
    const auto blink = [this] {
        AnimateColorForBlanks(Color::White().WithAlpha(0.5f), 0.75f)
            .Loops(Tween::kForever, LoopType::Yoyo)
            .Id("WandBlink");
    };
    comingForward = AnimatePresence(true).Insert(0.3f, descForWandItem->FadeTo(1, 0.2f)).OnComplete(blink);
    return comingForward;
}

Sequence KeywordBoard::AnimateDisableInputMode() {
    // A quick player picks before the board has arrived.
    comingForward.Complete();
    // Comes after the Complete above, which may itself start the blink.
    tinting.Renew();
    return AnimatePresence(false).Insert(0, descForWandItem->FadeTo(0, 0.15f)).Call([this] { ShowWandParts(false); });
}

// The card narrows while its parent grows: 1.19 * 0.93 gives about 1.11 times its resting width.
Sequence KeywordBoard::AnimatePresence(bool isForward) {
    return Sequence(animations)
        .Append(ScaleTo(isForward ? Vec3(kForwardScale, kForwardScale, 1) : Vec3(1), kForwardSeconds))
        .Join(card->ScaleXTo(isForward ? kForwardCardWidth : 1, kForwardSeconds))
        .Join(LocalMoveYTo(isForward ? kForwardY : LOCAL_POS_Y, kForwardSeconds))
        .Join(curtain->FadeTo(isForward ? 0.8f : 0, kForwardSeconds));
}

Sequence KeywordBoard::AnimateColorForBlanks(Color toColor, float duration) {
    // Ends the previous tint first, even the endless blink, so that two tints don't pull at one
    // tile.
    tinting.Renew();
    const Sequence sequence(tinting);
    for (const auto& entry : keywords)
        for (const auto& tile : entry->Letters())
            if (!tile->IsOpen()) sequence.Insert(0, tile->AnimateColorForBlank(toColor, duration));
    return sequence;
}

void KeywordBoard::ShowWandParts(bool areShown) {
    for (Drawable* part : std::initializer_list<Drawable*>{curtain.Get(), descForWandItem.Get()}) {
        part->SetActive(areShown);
        // Zero also when shown, as the parts are then faded in.
        part->SetAlpha(0);
    }
}

// Coming and going

Sequence KeywordBoard::PlayStartAnimation() { return PopInShuffled(animations, keywords); }

Sequence KeywordBoard::SlidingOut() {
    return Sequence(*this).Append(LocalMoveYTo(kOutY, kSlideSeconds)).Join(OpacityTo(0, kSlideSeconds));
}

Sequence KeywordBoard::SlidingIn() {
    return Sequence(*this).Append(LocalMoveYTo(LOCAL_POS_Y, kSlideSeconds)).Join(OpacityTo(1, kSlideSeconds));
}

}  // namespace ProMode
