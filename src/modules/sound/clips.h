/*
 * Constant strings that serve as lookup keys: each must match an entry of audioClips in
 * KSSoundSettings to the letter, or KSSound's lookup asserts and plays nothing.
 */
#pragma once

// The names of the game's sounds: `KSSoundHelper::Play(Clips::kButtonTap)`.
namespace Clips {

inline constexpr char kWordDrag[] = "3_word_drag";
inline constexpr char kWrongAnswer[] = "4_wrong_answer";
inline constexpr char kRightAnswer[] = "5_right_answer";
// The string decides, not the constant's name, which here lacks the final 2.
inline constexpr char kFoundHidden[] = "7_found_hidden2";
inline constexpr char kGetCoin[] = "8_get_coin";
inline constexpr char kCompliment[] = "9_compliment_feed";
inline constexpr char kLevelClear[] = "10_level_clear";
inline constexpr char kPackageClear[] = "11_package_clear";
inline constexpr char kPackageClear2[] = "11_package_clear2";
inline constexpr char kButtonTap[] = "13_button_tap_all";
inline constexpr char kUseHint[] = "14_use_hint";
inline constexpr char kExtraWord[] = "15_extraword";
inline constexpr char kLevelClearGauge[] = "16_level_clear_gauge";
inline constexpr char kDropToCoinJar[] = "17_drop_to_coinjar";
inline constexpr char kUsePinwheel[] = "19_use_pinwheel";
inline constexpr char kRewardPinwheel[] = "20_reward_pinwheel";
inline constexpr char kProposeHint[] = "21_propose_hint";

// Nothing in the type marks these as music; a clip counts as such once PlayBGM puts it on a
// channel.
inline constexpr char kMusic[] = "2_bgm_playscene";
inline constexpr char kChristmasMusic[] = "18_bgm_main_christmas";

}  // namespace Clips
