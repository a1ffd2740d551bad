/*
 * Keeps the total time, the time since the last find and the longest such gap, and rates them
 * against an expected time. A lost level rates zero or below, a won one at most 100.
 */
#include "play/pop/level_quality.h"

#include <algorithm>
#include <cmath>

#include "data/system_config.h"

namespace {

float ExpectedSeconds(const Data::Level& level) {
    const int size = std::clamp<int>(level.size, 0, SystemConfig::LevelQualityValue.size() - 1);
    const int wordCount = level.keywords.size() + level.hiddenWords.size();
    // On size 8 the base is 6, so each further word makes this six times larger and the deduction
    // of 0.8 / crowding smaller.
    const float crowding = std::pow(2.f * size - 10, wordCount + SystemConfig::LevelQualityValue2[size] - size);
    return size * size * (2.6f - SystemConfig::LevelQualityValue[size] - 0.8f / crowding);
}

}  // namespace

void LevelQuality::Advance(float seconds) {
    playTime += seconds;
    findKeywordTime += seconds;
}

void LevelQuality::NoteFind() {
    worstFindKeywordTime = std::max(worstFindKeywordTime, findKeywordTime);
    findKeywordTime = 0;
}

float LevelQuality::Score(const Data::Level& level, int foundCount, bool isWin) const {
    const float expected = ExpectedSeconds(level);
    // With 120 expected, 4 found and 50 played, the score is 30 - 50 = -20.
    if (!isWin) return std::min(0.f, expected / foundCount - playTime);
    // With 120 expected, 100 played, 10 found and a worst gap of 20, this is (20 - 10 + 5) / 2 =
    // 7.5, and the score 200 / 7.5, about 26.7.
    const float unevenness = (worstFindKeywordTime - playTime / foundCount + playTime / worstFindKeywordTime) * 0.5f;
    return std::min(100.f, std::abs(expected - playTime) * 10 / unevenness);
}
