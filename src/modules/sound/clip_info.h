#pragma once

#include "engine/audio/voice.h"
#include "engine/scene/scene_object.h"

// One channel of a clip. The scene owns it, so that it falls silent before the engine ends.
class AudioSource final : public Component {
public:
    // Scales every channel.
    static void SetOutputVolume(float volume);

    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    Tween VolumeTo(float end, float duration);
    Tween PitchTo(float end, float duration);

    Voice voice;

private:
    static inline float outputVolume = 1;
    float volume = 0;
};

// A clip and the channels that play it.
class ClipInfo {
public:
    ClipInfo(const SoundClip& clip, bool warnOnSkip) : clip(clip), warnOnSkip(warnOnSkip) {}

    // On a channel with some volume.
    bool IsPlaying() const;
    // 0 adds channels on demand.
    void SetMaxChannel(int max);
    AudioSource& GetPlayer(int idx = 0);

    // On the first free channel. False when the limit leaves none.
    bool Play(float volume, bool loop, float pitch = 1);
    void PlayClip(int channel, float volume, bool loop, float pitch = 1);
    void Stop();
    void SetVolume(float volume);
    void SetPitch(float amount);

private:
    std::vector<AudioSource*> LivingSources() const;

    const SoundClip& clip;
    bool warnOnSkip;
    std::vector<Handle<AudioSource>> sources;
    int maxCnt = 0;
};
