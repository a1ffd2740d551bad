/*
 * Fills pages with a level's plain and hidden words, then handles finds, hints and restored
 * progress. Load builds `keywords` in slot order and gives `found` the same order, so an index
 * from `found` is an index into `keywords`; `hiddenWords` shares the hidden entries, ordered by
 * hidden index. A find runs from CheckKeyword through PlayStars (for hidden words) and Mark to
 * OrganizeKeyword, which moves entries between pages but leaves `keywords` as it is. Restored
 * finds enter at Mark and skip the stars.
 */
#include "play/words/keyword_board_base.h"

#include "data/game_utility.h"
#include "data/visual_config.h"
#include "data/wallet/wallet.h"
#include "modules/pool/pooled.h"
#include "modules/sound/ks_sound_helper.h"
#include "platform/diagnostics/debugger.h"
#include "play/words/keyword.h"

using GameUtility::MODE;

namespace {

constexpr size_t kEntriesPerPage = KeywordPage::WIDTH * KeywordPage::HEIGHT;
constexpr float kSlideTime = 0.2f;
constexpr float kStarInterval = 0.01f;

// A value added to MODE counts as a bonus mode until it is listed here, which decides its slot
// order, its record keeping and where its stars fly.
bool IsBonus(MODE mode) { return mode != MODE::DEFAULT && mode != MODE::HARD_MODE; }

// Words without letters are dropped, so `hiddenWords` is sized by what is left and hidden indices
// count only those.
std::vector<Data::Keyword> WithLetters(std::vector<Data::Keyword> words) {
    std::erase_if(words, [](const Data::Keyword& word) {
        return !Debugger::Assert(!word.Letters().empty(), "The level has a word without letters");
    });
    return words;
}

// A found entry, or one with no hint left, still gets a state, only without a next letter. The
// list of states thus keeps the indices of the entries.
HintRounds::Word HintStateOf(const KeywordBase& entry) {
    if (entry.IsMarked() || !entry.IsRemainHint()) return {entry.IsHidden(), std::nullopt};
    return {entry.IsHidden(), entry.HintLetterIndex()};
}

// A blank for each slot that needs no uncovering.
std::string CoveredLetters(const HiddenWord& word) {
    // Positions are kept because a letter's index is also its slot's index: CAT with an open A
    // becomes "C T", and a marked word turns into blanks throughout.
    std::string letters = word.Text();
    for (int i = 0; i < word.Length(); ++i)
        if (word.IsMarked() || word.At(i)->IsOpen()) letters[i] = ' ';
    return letters;
}

}  // namespace

void KeywordBoardBase::Load(const Data::Level& level, MODE mode) {
    ResetBoard();
    if (coinJar && coinJar->IsActive()) coinJar->Init();
    // SlidingOut leaves the board displaced and transparent; both are undone here.
    SetLocalY(traits.localPositionY);
    SetOpacity(1);
    hintRounds = {};
    isCleared = IsBonus(mode) && level.record().isClear;

    const auto plain = WithLetters(level.keywords), hidden = WithLetters(level.hiddenWords);
    // Sized up front, since AddEntry writes by hidden index and the slots need not come in that
    // order.
    hiddenWords.resize(hidden.size());
    for (const WordSlot& slot : IsBonus(mode) ? BonusSlotOrder(plain, hidden) : SlotOrder(plain, hidden))
        AddEntry(slot);
    // Words reads `keywords`, so this waits until every slot has its entry. CheckKeyword relies on
    // the two orders being equal.
    found.Reset(Words());
    PlaceStars();
    UpdatePositions();
    scrollPage->UpdatePageCount();
    if (SceneObject* dots = scrollPage->Object().Find("PageIcons")) dots->SetActive(keywordPages.size() > 1);
}

void KeywordBoardBase::AddEntry(const WordSlot& slot) {
    // Opens a page at sizes 0, 9, 18 and so on: twenty words give pages of 9, 9 and 2. The page
    // number is the count before the push, so the first page is 0.
    if (keywords.size() % kEntriesPerPage == 0) {
        keywordPages.push_back(KeywordPage::Create(static_cast<int>(keywordPages.size()), *scrollPage->PageRoot()));
        scrollPage->AddPage(keywordPages.back()->Object());
    }
    KeywordPage& page = *keywordPages.back();
    // A hidden word is one entry held by both lists, not two entries.
    if (slot.hiddenIndex)
        keywords.push_back(hiddenWords[*slot.hiddenIndex] = HiddenWord::Create(slot.word, page.Root()));
    else
        keywords.push_back(Keyword::Create(slot.word, page.Root()));
    page.Add(*keywords.back());
}

void KeywordBoardBase::PlaceStars() {
    const auto words = Words();
    starLetterCount = 0;
    // `i` counts the plain entries too, because it has to be the word's index in `words`.
    for (size_t i = 0; i < keywords.size(); ++i) {
        if (!keywords[i]->IsHidden()) continue;
        for (const auto& slot : static_cast<HiddenWord&>(*keywords[i]).GetLetters()) {
            slot->SetActiveStarIcon(IsStarLetter(slot->Text().front(), i, words));
            starLetterCount += slot->IsStarLetter();
        }
    }
}

void KeywordBoardBase::UpdatePositions() {
    for (const auto& page : keywordPages) page->UpdatePosition();
}

void KeywordBoardBase::ResetBoard() {
    // The reorganization's callback uses pages and entries, so it is stopped before they go back
    // to the pool.
    reorganization.Kill();
    glow.Kill();
    scrollPage->Clear();
    currentPageIndex = 0;
    // These are second handles to entries in `keywords`; each entry is handed back once, through
    // that list.
    hiddenWords.clear();
    AbandonAll(keywords);
    AbandonAll(keywordPages);
    found.Reset();
}

std::vector<Data::Keyword> KeywordBoardBase::Words() const {
    std::vector<Data::Keyword> words;
    for (const auto& entry : keywords) words.push_back(entry->Word());
    return words;
}

// If two entries have the same text, the one in the earlier slot is returned.
KeywordBase* KeywordBoardBase::GetKeyword(std::string_view keywordStr) const {
    const auto entry = std::ranges::find_if(keywords, [&](const auto& each) { return each->Text() == keywordStr; });
    return entry == keywords.end() ? nullptr : entry->Get();
}

HiddenWord* KeywordBoardBase::GetHiddenWord(int index) const {
    return index >= 0 && index < std::ssize(hiddenWords) ? hiddenWords[index].Get() : nullptr;
}

HiddenWordLetter* KeywordBoardBase::SlotOf(const Data::HiddenLetter& letter) const {
    const HiddenWord* word = GetHiddenWord(letter.hiddenKeywordIdx);
    return word ? word->At(letter.hiddenLetterIdx) : nullptr;
}

// A miss returns before anything has changed, so the same drag can still be tried with
// CheckReverseKeyword.
KeywordBase* KeywordBoardBase::CheckKeyword(const std::string& markingWord, int packageIdx, int levelIdx, MODE mode) {
    const auto index = found.Match(markingWord);
    if (!index) return nullptr;
    KeywordBase& matched = *keywords[*index];
    // Two finds in quick succession: the pages must be whole again before the second one moves anything.
    reorganization.Complete(Callbacks::Run);
    if (matched.IsHidden()) PlayStars(static_cast<HiddenWord&>(matched), packageIdx, levelIdx, mode);
    Mark(matched, markingWord, false);
    return &matched;
}

KeywordBase* KeywordBoardBase::CheckReverseKeyword(const std::string& markingWord, int packageIdx, int levelIdx,
                                                   MODE mode) {
    // `found` records the reversed spelling, the one that matched, rather than the letters as
    // dragged.
    return CheckKeyword(Reversed(markingWord), packageIdx, levelIdx, mode);
}

void KeywordBoardBase::Mark(KeywordBase& entry, const std::string& letters, bool isImmediately) {
    entry.EnableMarking(isImmediately);
    // The colour index is read before `found.Add` below, so it does not yet reflect this find.
    entry.StrikeThrough(VisualConfig::Instance().MarkingColor(GetMarkingColorIndex()), isImmediately);
    reorganization = OrganizeKeyword(entry);
    // Completing at once runs the callback that moves the entry, so the next restored find starts
    // from whole pages.
    if (isImmediately) reorganization.Complete(Callbacks::Run);
    found.Add(letters);
}

// The found entry hands its slot to the next page's first unfound entry, each later page passes one forward, and the
// found entry goes to the end of the last page that gave one away.
Tween KeywordBoardBase::OrganizeKeyword(KeywordBase& matched) {
    const auto home = std::ranges::find_if(keywordPages, [&](const auto& page) { return page->Contains(matched); });
    auto last = home;
    // Only the page right after `last` can give an entry, and the chain ends at the first page
    // whose entries are all found.
    const auto hasDonor = [&] { return last + 1 < keywordPages.end() && !last[1]->IsAllMarked(); };
    if (home == keywordPages.end() || !hasDonor()) return matched.AnimateSuccessCheckOnly();

    // hasDonor has just shown that an unfound entry exists, so the result is not null. For a find
    // on page 0 with unfound words on pages 1 and 2, page 1's first goes into page 0, page 2's
    // first to the end of page 1, and the found entry finally to the end of page 2.
    KeywordBase& arriving = *(*++last)->GetMovableKeywordWithRemove();
    (*home)->Insert(*(*home)->IndexOf(matched), arriving);
    for (; hasDonor(); ++last) (*last)->Add(*last[1]->GetMovableKeywordWithRemove());

    const VisualConfig& config = VisualConfig::Instance();
    // The newcomer already belongs to its new page but still stands in its old place, so it stays
    // invisible until UpdatePositions has moved it.
    arriving.SetColor(config.keywordColor.WithAlpha(0));
    return Sequence(*this)
        .Append(matched.AnimateSuccessFadeOut())
        .Call([this, entry = Handle(matched), from = *home, to = *last, color = config.keywordCheckedColor] {
            // Until now the home page has held both the found entry and the newcomer, up to ten in
            // all. The removal has to precede UpdatePositions, which lays out at most nine to a
            // page.
            from->Remove(*entry);
            to->Add(*entry);
            UpdatePositions();
            entry->SetColor(color);
        })
        .Append(arriving.AnimateRegenFadeIn());
}

void KeywordBoardBase::PlayStars(HiddenWord& word, int packageIdx, int levelIdx, MODE mode) {
    const auto stars = word.GetStarLetters();
    // A level in test play is in no package, and keeps no record.
    const bool recordsWords = !IsBonus(mode) && packageIdx >= 0;
    // Read before SaveHiddenWord below, or a first find would look like a repeated one. Outside
    // bonus modes `isCleared` is false, so a level in test play shows its stars each time.
    const bool wasCollected =
        recordsWords ? GameUtility::IsSavedHiddenWord(packageIdx, levelIdx, word.Text(), mode) : isCleared;
    if (wasCollected) {
        for (const auto& star : stars) star->SetActiveStarIcon(false);
        return;
    }
    if (recordsWords && traits.collectsHiddenWords)
        GameUtility::SaveHiddenWord(packageIdx, levelIdx, word.Text(), mode);
    // DropStarsIntoJar picks the middle star, so it needs at least one.
    if (stars.empty()) return;

    word.SetIsStarBonus(true);
    if (IsBonus(mode) && coinJar)
        DropStarsIntoJar(stars);
    else
        JumpStars(stars);
}

void KeywordBoardBase::JumpStars(const HiddenWord::Slots& stars) {
    if (traits.collectsHiddenWords) traits.starsBegan.Raise();
    for (size_t i = 0; i < stars.size(); ++i) {
        // The last star also starts last, so it alone reports the end: five stars start at 0,
        // 0.01, 0.02, 0.03 and 0.04 seconds, and the fifth reports.
        const bool reportsEnd = traits.collectsHiddenWords && i + 1 == stars.size();
        stars[i]->GetStar(static_cast<float>(i) * kStarInterval, [this, reportsEnd] {
            if (reportsEnd) traits.starsEnded.Raise();
        });
    }
}

void KeywordBoardBase::DropStarsIntoJar(const HiddenWord::Slots& stars) {
    traits.starsBegan.Raise();
    // The coins gather one unit below the middle star; with four stars that is the one at index 2.
    const Vec3 mergePos = stars[stars.size() / 2]->Position() - Vec3(0, 1, 0);
    for (size_t i = 0; i < stars.size(); ++i) {
        const bool isLast = i + 1 == stars.size();
        const Action onLand = [this, isLast] {
            KSSoundHelper::Play(Clips::kDropToCoinJar);
            // One save for the whole word instead of one for each coin.
            if (isLast) Wallet::Save();
            coinJar->AddCoinWithAnimation();
        };
        const float delay = static_cast<float>(i) * kStarInterval;
        const Sequence flight = stars[i]->GetCoinForCoinJar(coinJar->Position(), mergePos, delay, Object(), onLand);
        if (isLast) flight.Wait(0.7f).Call([this] { traits.starsEnded.Raise(); });
    }
}

void KeywordBoardBase::CalculateHiddenLetter(KeywordBase& keyword) {
    std::vector<std::string> covered;
    // The keyword itself also fills a place if it is hidden, so that positions in `covered` match
    // those in `hiddenWords`, which hiddenKeywordIdx refers to.
    for (const auto& word : hiddenWords) covered.push_back(word.Get() == &keyword ? "" : CoveredLetters(*word));
    keyword.SetHiddenLetters(UncoveredBy(keyword.Word().Letters(), covered));
}

void KeywordBoardBase::OpenHiddenLetter(const Data::HiddenLetter& letter) {
    HiddenWordLetter* slot = SlotOf(letter);
    // SlotOf returns null when the word is missing, so testing the slot first also protects the
    // use of `word`.
    const Handle<HiddenWord> word = GetHiddenWord(letter.hiddenKeywordIdx);
    // The word may have been found while the letter was in the air.
    if (!slot || word->IsMarked()) return;
    const Sequence opening = slot->AnimateOpenLetter();
    if (word->IsOpen()) opening.Call([word] { word->AnimateOpenComplete(false); });
}

std::optional<KeywordBoardBase::Entries> KeywordBoardBase::GetKeywords(
    const std::vector<std::string>& markedKeywords) const {
    const auto indices = found.IndicesOf(markedKeywords);
    if (!indices) return std::nullopt;
    Entries entries;
    for (const size_t index : *indices) entries.push_back(keywords[index]);
    return entries;
}

void KeywordBoardBase::RecoveryMarkedKeyword(const std::string& markedWord, KeywordBase& markedKeyword) {
    // A repeated restore stops here, before the word could enter `found` twice.
    if (markedKeyword.IsMarked()) return;
    Mark(markedKeyword, markedWord, true);
    CalculateHiddenLetter(markedKeyword);
    // Each slot is opened before its word is asked: if two letters fall into one hidden word, it
    // may be complete only after the second.
    for (const Data::HiddenLetter& letter : markedKeyword.HiddenLetters()) {
        SlotOf(letter)->OpenLetter();
        if (HiddenWord* word = GetHiddenWord(letter.hiddenKeywordIdx); word->IsOpen()) word->AnimateOpenComplete(true);
    }
}

KeywordBase* KeywordBoardBase::GetHintKeyword() {
    // The hidden words take their turns in their own order, which on a bonus level is not that of their slots.
    Entries entries = keywords;
    std::erase_if(entries, [](const auto& entry) { return entry->IsHidden(); });
    entries.insert(entries.end(), hiddenWords.begin(), hiddenWords.end());

    // States run parallel to `entries`, so the answer indexes straight back into them.
    // `hintRounds` lives on between calls until Load resets it, and the order of the entries stays
    // the same for that long.
    std::vector<HintRounds::Word> states;
    for (const auto& entry : entries) states.push_back(HintStateOf(*entry));
    const auto next = hintRounds.Next(states);
    return next ? entries[*next].Get() : nullptr;
}

// Leaves `hintRounds` untouched, so asking does not use up a turn.
bool KeywordBoardBase::IsRemainHintPoint() const {
    return std::ranges::any_of(keywords, [](const auto& entry) { return HintStateOf(*entry).nextLetter.has_value(); });
}

Rect KeywordBoardBase::CardBounds() const { return Rect::Around(Vec2(Position()), cardSize * Vec2(WorldScale())); }

// Only the first page pops in. An empty board gives an empty sequence, which callers can still
// chain.
Sequence KeywordBoardBase::PlayStartAnimation() {
    return keywordPages.empty() ? Sequence(*this) : keywordPages.front()->PlayStartAnimation();
}

Sequence KeywordBoardBase::AnimateGlowOnHiddenWords() {
    // Kept in a member so that ResetBoard can stop it.
    glow = Sequence(*this);
    for (const auto& word : hiddenWords) glow.Join(word->AnimateGlow());
    return glow;
}

// It fades as it goes, since a tall window has no edge near enough to hide behind.
Sequence KeywordBoardBase::SlidingOut() {
    return Sequence(*this).Append(LocalMoveYTo(traits.outPositionY, kSlideTime)).Join(OpacityTo(0, kSlideTime));
}

Sequence KeywordBoardBase::SlidingIn() {
    return Sequence(*this).Append(LocalMoveYTo(traits.localPositionY, kSlideTime)).Join(OpacityTo(1, kSlideTime));
}

void KeywordBoardBase::OnChangedPage(UIScrollPageManually&, SceneObject&, int pageIndex) {
    currentPageIndex = pageIndex;
}
