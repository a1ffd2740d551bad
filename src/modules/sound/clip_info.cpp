/*
 * Plays a sound clip on a set of scene components, each with its own voice. Play looks for an idle
 * one among the living channels, GetPlayer creates those that are lacking, and PlayClip sets the
 * channel up and starts it. The channels hang under one shared parent, which is also how a change
 * of output volume reaches them all. ClipInfo holds only handles to them and passes over those
 * that have gone empty.
 */
#include "modules/sound/clip_info.h"

#include <fmt/format.h>

#include "engine/base/console.h"

namespace {

SceneObject& SoundParent() {
    static Handle<SceneObject> soundParent;
    if (!soundParent) {
        soundParent = SceneObject::Create("+KSSound");
        soundParent->KeepAcrossScenes();
    }
    return *soundParent;
}

AudioSource& CreateAudioSource(std::string name) { return SoundParent().AddChild(std::move(name)).Add<AudioSource>(); }

}  // namespace

void AudioSource::SetOutputVolume(float volume) {
    outputVolume = volume;
    // Setting each source to the volume it already has makes its voice take the new product.
    for (AudioSource* source : SoundParent().GetAllInChildren<AudioSource>()) source->SetVolume(source->Volume());
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    // The field keeps the unscaled volume: 0.5 at an output volume of 0.4 sends 0.2 to the voice,
    // while Volume() still gives 0.5.
    voice.SetVolume(volume * outputVolume);
}

Tween AudioSource::VolumeTo(float end, float duration) {
    const auto get = [this] { return volume; };
    const auto set = [this](float value) { SetVolume(value); };
    return Tweens::To(*this, get, set, end, duration);
}

Tween AudioSource::PitchTo(float end, float duration) {
    const auto get = [this] { return voice.Pitch(); };
    const auto set = [this](float value) { voice.SetPitch(value); };
    return Tweens::To(*this, get, set, end, duration);
}

// Play asks the voice alone, so a running channel at volume 0 is neither playing here nor free
// there.
bool ClipInfo::IsPlaying() const {
    return std::ranges::any_of(
        LivingSources(), [](const AudioSource* source) { return source->Volume() > 0 && source->voice.IsPlaying(); });
}

void ClipInfo::SetMaxChannel(int max) {
    maxCnt = max;
    // Under a limit Play uses existing channels only, so they are made now: a limit of 4 asks for
    // index 3, which creates 0 to 3.
    if (max > 0) GetPlayer(max - 1);
}

AudioSource& ClipInfo::GetPlayer(int idx) {
    // Play counts its index over living channels, so empty handles must go before the index is
    // used.
    std::erase(sources, Handle<AudioSource>());
    while (std::ssize(sources) <= idx)
        sources.emplace_back(CreateAudioSource(fmt::format("{}_{}", clip.Name(), sources.size())));
    return *sources.at(idx);
}

bool ClipInfo::Play(float volume, bool loop, float pitch) {
    const auto channels = LivingSources();
    const auto free =
        std::ranges::find_if(channels, [](const AudioSource* source) { return !source->voice.IsPlaying(); });
    if (free == channels.end() && maxCnt > 0) {
        if (warnOnSkip)
            Console::Warning(
                fmt::format("KSSoundHelper : ChannelCount({}) for clip[{}] exceeded. skipping..", maxCnt, clip.Name()));
        return false;
    }
    // With no limit and all channels busy, the index is one past the end: three busy channels give
    // 3, and GetPlayer adds the fourth.
    PlayClip(static_cast<int>(free - channels.begin()), volume, loop, pitch);
    return true;
}

void ClipInfo::PlayClip(int channel, float volume, bool loop, float pitch) {
    AudioSource& source = GetPlayer(channel);
    source.SetVolume(volume);
    source.voice.SetLooping(loop);
    source.voice.SetPitch(pitch);
    source.voice.Play(clip);
}

void ClipInfo::Stop() {
    for (AudioSource* source : LivingSources()) {
        if (!source->voice.IsPlaying()) continue;
        // The channel stays for reuse, and its volume reads 0 until PlayClip sets it again.
        source->SetVolume(0);
        source->voice.Stop();
    }
}

void ClipInfo::SetVolume(float volume) {
    for (AudioSource* source : LivingSources()) source->SetVolume(volume);
}

void ClipInfo::SetPitch(float amount) {
    for (AudioSource* source : LivingSources()) source->voice.SetPitch(amount);
}

std::vector<AudioSource*> ClipInfo::LivingSources() const {
    std::vector<AudioSource*> living;
    for (const auto& source : sources)
        if (source) living.push_back(source.Get());
    return living;
}
