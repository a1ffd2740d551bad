#pragma once

#include <string_view>

#include "modules/sound/clips.h"
#include "modules/sound/vibration.h"

// Effects, music and haptics by clip name, under the player's switches and volumes. Setting one of those saves it.
namespace KSSoundHelper {

bool EnableSFX();
void SetEnableSFX(bool isOn);
bool EnableBGM();
// Switching off fades the music out; switching on starts none.
void SetEnableBGM(bool isOn);
bool EnableHaptic();
void SetEnableHaptic(bool isOn);

float VolumeMaster();
void SetVolumeMaster(float volume);
float VolumeSFX();
void SetVolumeSFX(float volume);
float VolumeBGM();
void SetVolumeBGM(float volume);

void Play(std::string_view clipName, bool loop = false, float pitch = 1);
// The volume is a factor on that of all effects.
void Play(std::string_view clipName, float volume, bool loop = false, float pitch = 1);
// Unless the clip is playing already.
void PlayOnce(std::string_view clipName, float volume = 1, bool loop = false, float pitch = 1);
// And audible.
bool IsPlaying(std::string_view clipName);
void Stop(std::string_view clipName);
// Music included.
void StopAll();
void SetMaxChannelForClip(std::string_view clipName, int maxChn);

void PlayBGM(std::string_view clipName, int channel = 0, bool loop = true, bool useFade = true);
void StopBGM(int channel = 0, bool useFade = true, float fadeTime = 0.5f);
void StopBGMAll(bool useFade = true);

void Vibrate(int64_t androidMillisecs, Vibration::IOSVibrationType iosVibrationType);

}  // namespace KSSoundHelper
