#include "modules/kit/audio_observer.h"

void AudioObserver::SetVolume(float volumeRate) {
    if (std::exchange(sharedVolumeRate, volumeRate) != volumeRate) onChangeVolumeRate.Raise();
}

void AudioObserver::SetSFX(bool on) { onChangeSFX.Raise(isSfxOn = on); }
void AudioObserver::SetBGM(bool on) { onChangeBGM.Raise(isBgmOn = on); }

void AudioObserver::OnCreated() {
    subscriptions += onChangeVolumeRate.Subscribe([this] { Apply(); });
    for (Event<bool>* switched : {&onChangeSFX, &onChangeBGM})
        subscriptions += switched->Subscribe([this](bool) { Apply(); });
    if (const auto* source = Object().Get<AudioSource>()) ownVolume = source->Volume();
    Apply();
}

void AudioObserver::Apply() {
    const bool isOn = sfx ? isSfxOn : isBgmOn;
    if (auto* source = Object().Get<AudioSource>()) source->SetVolume(isOn ? ownVolume * sharedVolumeRate : 0);
}

void ButtonSound::OnCreated() {
    subscriptions += Object().GetOrAdd<TouchItem>().clicked.Subscribe([this] {
        auto* source = Object().Get<AudioSource>();
        if (source && buttonPressedSound) source->voice.Play(*buttonPressedSound);
    });
}

AudioObserver& AudioSourceExtensionsForAudioObserver::RegisterAudioObserver(AudioSource& source) {
    return source.Object().GetOrAdd<AudioObserver>();
}

AudioObserver& ButtonExtensionsForAudioObserver::RegisterAudioObserver(TouchItem& button,
                                                                       const SoundClip* buttonPressedSound) {
    SceneObject& object = button.Object();
    auto& sound = object.GetOrAdd<ButtonSound>();
    if (!sound.buttonPressedSound) sound.buttonPressedSound = buttonPressedSound;
    if (!object.Get<AudioSource>()) object.Add<AudioSource>().SetVolume(1);
    return object.GetOrAdd<AudioObserver>();
}
