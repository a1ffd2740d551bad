/*
 * Puts the player's saved settings between the game and KSSound. The mixer loads the switches and
 * volumes, and its constructor sets up sound and vibration. Starting a sound or a vibration asks
 * the matching switch first, while stopping one does not. A setter stores a changed value and, for
 * volumes, passes it on to the clips.
 */
#include "modules/sound/ks_sound_helper.h"

#include "engine/io/prefs.h"
#include "modules/sound/ks_sound.h"

namespace KSSoundHelper {
namespace {

struct Switch {
    bool Change(bool wanted) {
        // An unchanged value costs no write to the store, and false tells the caller to skip what
        // would follow.
        if (wanted == isOn) return false;
        isOn = wanted;
        Prefs::SetInt(key, isOn);
        Prefs::Save();
        return true;
    }

    // Must stay declared before isOn, whose initializer reads it. A key not yet stored counts as
    // on.
    const char* key;
    bool isOn = Prefs::GetInt(key, 1) == 1;
};

struct Volume {
    bool Change(float wanted) {
        // Compared exactly and stored as given, with no clamping to a range.
        if (wanted == level) return false;
        level = wanted;
        Prefs::SetFloat(key, level);
        Prefs::Save();
        return true;
    }

    const char* key;
    float level = Prefs::GetFloat(key, 1);
};

struct Mixer {
    Mixer() {
        // The members are initialised before this body, so the saved levels are ready. Initialize
        // goes first because SetVolumeSFX walks the clips it registers.
        sound.Initialize();
        Vibration::Instance().Initialize();
        sound.SetVolumeSFX(volumeSFX.level);
        sound.SetVolumeBGM(volumeBGM.level);
        sound.SetOutputVolume(volumeMaster.level);
    }

    Switch enableSFX{"Sound.enableSFX"}, enableBGM{"Sound.enableBGM"}, enableHaptic{"Sound.enableHaptic"};
    Volume volumeMaster{"Sound.volumeMaster"}, volumeSFX{"Sound.volumeSFX"}, volumeBGM{"Sound.volumeBGM"};
    KSSound& sound = KSSound::Instance();
};

Mixer& TheMixer() { return Singleton<Mixer>::Instance(); }
// Going through the mixer ensures that KSSound has been initialised before it is used.
KSSound& Sound() { return TheMixer().sound; }

}  // namespace

bool EnableSFX() { return TheMixer().enableSFX.isOn; }
bool EnableBGM() { return TheMixer().enableBGM.isOn; }
bool EnableHaptic() { return TheMixer().enableHaptic.isOn; }
float VolumeMaster() { return TheMixer().volumeMaster.level; }
float VolumeSFX() { return TheMixer().volumeSFX.level; }
float VolumeBGM() { return TheMixer().volumeBGM.level; }

// Blocks new effects only; those already playing run on.
void SetEnableSFX(bool isOn) { TheMixer().enableSFX.Change(isOn); }

void SetEnableBGM(bool isOn) {
    // Change is asked first so that both directions are saved; switching off twice starts no
    // second fade.
    if (TheMixer().enableBGM.Change(isOn) && !isOn) StopBGMAll(true);
}

void SetEnableHaptic(bool isOn) { TheMixer().enableHaptic.Change(isOn); }

void SetVolumeMaster(float volume) {
    // The master level acts at the voices, so Play must not multiply it in as well.
    if (TheMixer().volumeMaster.Change(volume)) Sound().SetOutputVolume(volume);
}

void SetVolumeSFX(float volume) {
    if (TheMixer().volumeSFX.Change(volume)) Sound().SetVolumeSFX(volume);
}

void SetVolumeBGM(float volume) {
    if (TheMixer().volumeBGM.Change(volume)) Sound().SetVolumeBGM(volume);
}

// A bool as second argument comes here and a float goes to the overload below; an int or a double
// fits both equally and is ambiguous.
void Play(std::string_view clipName, bool loop, float pitch) { Play(clipName, 1.f, loop, pitch); }

void Play(std::string_view clipName, float volume, bool loop, float pitch) {
    // An effects level of 0.8 and a volume of 0.5 give the clip 0.4; a master level of 0.5 then
    // sends 0.2 to the voice. With effects off the name is not even looked up.
    if (EnableSFX()) Sound().Play(clipName, VolumeSFX() * volume, loop, pitch);
}

void PlayOnce(std::string_view clipName, float volume, bool loop, float pitch) {
    if (EnableSFX() && !IsPlaying(clipName)) Play(clipName, volume, loop, pitch);
}

bool IsPlaying(std::string_view clipName) { return Sound().IsPlaying(clipName); }
void Stop(std::string_view clipName) { Sound().Stop(clipName); }
void StopAll() { Sound().StopAll(); }
void SetMaxChannelForClip(std::string_view clipName, int maxChn) { Sound().SetMaxChannelForClip(clipName, maxChn); }

void PlayBGM(std::string_view clipName, int channel, bool loop, bool useFade) {
    if (EnableBGM()) Sound().PlayBGM(clipName, VolumeBGM(), channel, loop, useFade);
}

void StopBGM(int channel, bool useFade, float fadeTime) { Sound().StopBGM(channel, useFade, fadeTime); }
void StopBGMAll(bool useFade) { Sound().StopBGMAll(useFade); }

void Vibrate(int64_t androidMillisecs, Vibration::IOSVibrationType iosVibrationType) {
    // The order matters: EnableHaptic reaches the mixer, whose constructor initialises Vibration
    // and so sets the support flag.
    if (EnableHaptic() && Vibration::Instance().IsHapticSupported())
        Vibration::Instance().Vibrate(androidMillisecs, iosVibrationType);
}

}  // namespace KSSoundHelper
