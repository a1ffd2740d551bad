#pragma once

#include <string_view>

// The result log of the level being played.
namespace ClearInfoLogHelper {

// A level that is still running is dropped unfinished.
void OnStartGame(std::string_view level, int totalMove, bool isFirstPlay);
// These do nothing outside a level.
void OnContinueGame(int addMove);
void OnEndGame(bool isSuccess, int checkKeywordCount);

}  // namespace ClearInfoLogHelper
