/*
 * Keeps the player's progress on found words, and chooses the theme, its music and the tutorials'
 * letter boxes. The word functions look up a level with LevelAt, then test or extend one word list
 * of its record through HasWord or AddWord. The level's record is saved first; counters and the
 * book of hidden words sit in the game-wide save data, which StoreSaveData stores separately. The
 * music functions read the theme from that same save data.
 */
#include "data/game_utility.h"

#include <numbers>

#include "data/system_config.h"
#include "data/vocabulary.h"
#include "engine/base/console.h"
#include "modules/sound/ks_sound_helper.h"
#include "platform/diagnostics/debugger.h"

namespace GameUtility {
namespace {

using Data::LevelRecord;
using WordField = std::optional<Data::NameFlags> LevelRecord::*;

// Logs a bad index and passes the null on, so callers must accept null; HasWord and AddWord turn
// it into false.
const Data::Level* LevelAt(int packIdx, int levelIdx, MODE mode) {
    const Data::Level* level = Root::Data().FindLevel(packIdx, levelIdx, mode);
    if (!level) Debugger::Error("There is no level {} in package {} of {}", levelIdx, packIdx, NameOf(mode));
    return level;
}

// The member pointer picks the list, so one body serves hidden, extra and bonus words. Asking
// loads the level's record if it is not in memory yet.
bool HasWord(const Data::Level* level, WordField words, std::string_view word) {
    return level && Data::Holds(level->record().*words, word);
}

// True when the word is new to the level.
bool AddWord(const Data::Level* level, WordField words, const std::string& word) {
    // A null level and a word already listed both end here, before anything is saved; callers take
    // false as the sign to leave counters and book alone.
    if (!level || !Data::Ensure(level->record().*words).Add(word)) return false;
    level->SaveContext();
    return true;
}

void EnterInBook(const std::string& word) {
    Data::SaveData& save = GetSaveData();
    // The page is asked for again below, because a new one may have become current here. Passing
    // false avoids storing twice, as SaveHiddenWord stores at its end.
    if (std::ssize(save.CurrentHiddenWordsBook()) >= SystemConfig::MaxHiddenWordCount) CreateNewHiddenWordsBook(false);
    save.CurrentHiddenWordsBook().push_back(word);
}

// The latest entry, since other levels may hide the same word.
void TakeOutOfBook(const std::string& word) {
    auto& book = GetSaveData().hiddenWordsBook;
    if (!book) return;
    for (auto page = book->rbegin(); page != book->rend(); ++page) {
        const auto found = std::find(page->rbegin(), page->rend(), word);
        if (found == page->rend()) continue;
        // A reverse iterator's base() lies one past its element, hence the step. In {A, B, A} the
        // search for A stops at the last one, whose base() is the end; after std::next, base() is
        // index 2, that very A.
        page->erase(std::next(found).base());
        return;
    }
}

std::string_view MusicFor(std::string_view key) { return key == kThemeMusic ? BgmKey() : key; }

}  // namespace

bool IsSavedHiddenWord(int packIdx, int levelIdx, std::string_view hiddenWord, MODE mode) {
    return HasWord(LevelAt(packIdx, levelIdx, mode), &LevelRecord::hiddenWords, hiddenWord);
}

void SaveHiddenWord(int packIdx, int levelIdx, const std::string& hiddenWord, MODE mode) {
    Console::Info("-------- SaveHiddenWord!! : " + hiddenWord);
    // Leaving here on a repeated word keeps the counter and the book at one entry per word and
    // level.
    if (!AddWord(LevelAt(packIdx, levelIdx, mode), &LevelRecord::hiddenWords, hiddenWord)) return;
    ++GetSaveData().findHiddenWordsCount;
    EnterInBook(hiddenWord);
    StoreSaveData();
}

void RemoveHiddenWord(int packIdx, int levelIdx, const std::string& hiddenWord) {
    const Data::Level* level = LevelAt(packIdx, levelIdx, MODE::DEFAULT);
    if (!level) return;
    Data::SaveData& save = GetSaveData();
    if (auto& words = level->record().hiddenWords) {
        // A word that the level does not hold must not lower the counter or take another level's
        // entry from the book.
        if (!words->Remove(hiddenWord)) return;
        level->SaveContext();
        // A claimed reward may have used the word up already.
        save.findHiddenWordsCount = std::max(save.findHiddenWordsCount - 1, 0);
        TakeOutOfBook(hiddenWord);
    }
    StoreSaveData();
}

void CreateNewHiddenWordsBook(bool withSaveContext) {
    Data::SaveData& save = GetSaveData();
    Data::Ensure(save.hiddenWordsBook).emplace_back();
    // The bonus steps start again with the new page: assign replaces whatever flags were there.
    save.CurrentIsClearHiddenWordsBonus().assign(Data::SaveData::kBonusStepsPerBook, false);
    if (withSaveContext) StoreSaveData();
}

bool IsSavedExtraWord(int packIdx, int levelIdx, std::string_view extraWord) {
    return HasWord(LevelAt(packIdx, levelIdx, MODE::PRO_MODE), &LevelRecord::extraWords, extraWord);
}

void SaveExtraWord(int packIdx, int levelIdx, const std::string& extraWord) {
    if (!AddWord(LevelAt(packIdx, levelIdx, MODE::PRO_MODE), &LevelRecord::extraWords, extraWord)) return;
    ++GetSaveData().findExtraWordsCount;
    StoreSaveData();
}

bool IsSavedBonusWord(int packIdx, int levelIdx, std::string_view bonusWord) {
    return HasWord(LevelAt(packIdx, levelIdx, MODE::PRO_MODE), &LevelRecord::hiddenWords, bonusWord);
}

// Bonus words share the hiddenWords list of the pro level's record, but touch neither the counter
// nor the book.
void SaveBonusWord(int packIdx, int levelIdx, const std::string& bonusWord) {
    AddWord(LevelAt(packIdx, levelIdx, MODE::PRO_MODE), &LevelRecord::hiddenWords, bonusWord);
}

void LoadVocabulary(const Data::Level& level) {
    for (const std::string& key : level.vocaKeys) {
        Console::Info("--- vocak key : " + key);
        Vocabulary::Instance().LoadVocabulary(key);
    }
}

bool IsExtraWord(std::string_view keyword) { return Vocabulary::Instance().IsExtraWord(keyword); }

THEME CurrentTheme() { return THEME{GetSaveData().themeIndex}; }

void ToggleTheme() {
    // Any theme other than NORMAL goes back to NORMAL. Music that is playing goes on until PlayBGM
    // is called.
    GetSaveData().themeIndex = static_cast<int>(CurrentTheme() == THEME::NORMAL ? THEME::CHRISTMAS : THEME::NORMAL);
    StoreSaveData();
}

std::string_view BgmKey() { return CurrentTheme() == THEME::CHRISTMAS ? Clips::kChristmasMusic : Clips::kMusic; }

void PlayBGM(std::string_view key) {
    KSSoundHelper::StopAll();
    KSSoundHelper::PlayBGM(MusicFor(key));
}

void StopBGM(std::string_view key) {
    // StopBGM takes no key, so this check keeps a different track from being cut off.
    if (KSSoundHelper::IsPlaying(MusicFor(key))) KSSoundHelper::StopBGM();
}

Rect GetRenderBound(float letterSize, int length, bool isDiagonal) {
    // Neighbours on a diagonal lie sqrt(2) letters apart. For size 10 and length 3 the step is
    // about 14.14, so the last letter lies at y = -28.28; a straight word ends at y = -20.
    const float step = letterSize * (isDiagonal ? std::numbers::sqrt2_v<float> : 1);
    return GetRenderBound(step, Vec2(0, 0), Vec2(0, -step * static_cast<float>(length - 1)));
}

Rect GetRenderBound(float letterSize, Vec2 leftTop, Vec2 rightBottom) {
    const Vec2 span = rightBottom - leftTop;
    // Y points up, so span.y is negative for a lower letter and belongs in the first corner. From
    // (1, 5) to (4, 3) the span is (3, -2), giving corners (0, -2) and (3, 0) before growing by
    // half a letter.
    return Rect{{0, span.y}, {span.x, 0}}.Grown(letterSize / 2);
}

}  // namespace GameUtility
