#pragma once

#include "engine/widgets/touch_item.h"
#include "modules/sound/clip_info.h"

// Mutes or scales the audio source of its object by switches that all observers share.
class AudioObserver final : public Component {
public:
    explicit AudioObserver(bool sfx = true) : sfx(sfx) {}

    static void SetVolume(float volumeRate);
    static void SetSFX(bool on);
    static void SetBGM(bool on);

    static inline Event<> onChangeVolumeRate;
    static inline Event<bool> onChangeSFX;
    static inline Event<bool> onChangeBGM;

    // Whether the source plays an effect rather than music.
    bool sfx;

private:
    void OnCreated() override;
    void Apply();

    static inline float sharedVolumeRate = 1;
    static inline bool isSfxOn = true, isBgmOn = true;
    float ownVolume = 1;
};

// Plays a clip on the audio source of its object when the touch item there is clicked.
class ButtonSound final : public Component {
public:
    const SoundClip* buttonPressedSound = nullptr;

private:
    void OnCreated() override;
};

namespace AudioSourceExtensionsForAudioObserver {

AudioObserver& RegisterAudioObserver(AudioSource& source);

}

namespace ButtonExtensionsForAudioObserver {

// Gives the button an observed audio source, and the clip unless it has a sound already.
AudioObserver& RegisterAudioObserver(TouchItem& button, const SoundClip* buttonPressedSound = nullptr);

}  // namespace ButtonExtensionsForAudioObserver
