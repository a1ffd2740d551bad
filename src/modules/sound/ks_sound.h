#pragma once

#include <map>

#include "modules/sound/clip_info.h"
#include "platform/util/singleton.h"

// The player of the clips that the resource "KSSoundSettings" lists. Music plays on numbered channels, one clip each.
// The game goes through KSSoundHelper, which minds the player's switches.
class KSSound final : public Singleton<KSSound> {
public:
    void Initialize();

    // Null, after an assert, for an unknown name.
    ClipInfo* FindClipInfoByName(std::string_view clipName);

    void SetOutputVolume(float volume) { AudioSource::SetOutputVolume(volume); }
    void SetVolumeSFX(float volume);
    void SetVolumeBGM(float volume);
    // Of music channel 0; 0 before it has had a clip.
    float VolumeOfBGM() const;

    void Play(std::string_view clipName, float volume = 1, bool loop = false, float pitch = 1);
    void Stop(std::string_view clipName);
    void StopAll();
    bool IsPlaying(std::string_view clipName);
    void SetMaxChannelForClip(std::string_view clipName, int maxChn);
    void SetPitch(std::string_view clipName, float amount, bool useFade = true);

    void PlayBGM(std::string_view clipName, float volume = 1, int channel = 0, bool loop = true, bool useFade = true);
    void StopBGM(int channel = 0, bool useFade = true, float fadeTime = 0.5f);
    void StopBGMAll(bool useFade = true);
    bool IsPlayingBGM(int channel = 0) const;

private:
    ClipInfo* MusicOn(int channel) const;

    std::map<std::string, ClipInfo, std::less<>> clipDic;
    // The clip started last on each music channel, or null.
    std::vector<ClipInfo*> clipsForBGM;
};
