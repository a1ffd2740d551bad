#pragma once

#include "data/game_enums.h"
#include "data/levels/data_container.h"
#include "engine/base/math.h"

// What all play modes do with the player's records; each change is stored at once. Indices that name no level are
// logged, and change nothing.
namespace GameUtility {

// Hidden words. HARD_MODE addresses the hard packages.

bool IsSavedHiddenWord(int packIdx, int levelIdx, std::string_view hiddenWord, MODE mode = MODE::DEFAULT);
// A word new to the level is counted and enters the book; when the current page is full, it starts the next.
void SaveHiddenWord(int packIdx, int levelIdx, const std::string& hiddenWord, MODE mode = MODE::DEFAULT);
// Undoes that, for a normal level.
void RemoveHiddenWord(int packIdx, int levelIdx, const std::string& hiddenWord);
void CreateNewHiddenWordsBook(bool withSaveContext);

// The words of pro levels

bool IsSavedExtraWord(int packIdx, int levelIdx, std::string_view extraWord);
void SaveExtraWord(int packIdx, int levelIdx, const std::string& extraWord);
bool IsSavedBonusWord(int packIdx, int levelIdx, std::string_view bonusWord);
void SaveBonusWord(int packIdx, int levelIdx, const std::string& bonusWord);
void LoadVocabulary(const Data::Level& level);
bool IsExtraWord(std::string_view keyword);

// Theme and music

// Stands for the current theme's music.
inline constexpr std::string_view kThemeMusic = "NONE";

THEME CurrentTheme();
void ToggleTheme();
std::string_view BgmKey();
// Stops every other sound.
void PlayBGM(std::string_view key = kThemeMusic);
void StopBGM(std::string_view key = kThemeMusic);

// Boxes around letters, for the tutorials' masks, relative to the first letter

// A column of `length` letters downward, to be turned to the word's direction.
Rect GetRenderBound(float letterSize, int length, bool isDiagonal);
// The block between two letters' positions in the world.
Rect GetRenderBound(float letterSize, Vec2 leftTop, Vec2 rightBottom);

template <class T>
concept LetterTile = requires(const T& letter) {
    letter.size;
    letter.Position();
};

Rect GetRenderBound(const LetterTile auto& letter, int length, bool isDiagonal) {
    return GetRenderBound(letter.size, length, isDiagonal);
}

Rect GetRenderBound(const LetterTile auto& leftTopLetter, const LetterTile auto& rightBottomLetter) {
    return GetRenderBound(leftTopLetter.size, Vec2(leftTopLetter.Position()), Vec2(rightBottomLetter.Position()));
}

}  // namespace GameUtility
