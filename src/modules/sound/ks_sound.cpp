/*
 * Maps clip names to ClipInfo objects and plays them as effects or as music. Initialize fills the
 * map and must come first, as every lookup by name depends on it. Music uses the same objects:
 * clipsForBGM merely points into the map, one entry per music channel. Fades run as tweens under
 * an id for each channel, and a new start or stop completes the old fade before it begins its own.
 */
#include "modules/sound/ks_sound.h"

#include <nlohmann/json.hpp>

#include "modules/json/json_resource.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"

namespace {

// A cross-fade takes 0.5 s out, 0.3 s of silence and 0.5 s in, so the new clip starts after 0.8 s.
constexpr float kFadeTime = 0.5f;
constexpr float kSilenceBetweenTracks = 0.3f;

std::string FadeId(int channel) { return fmt::format("BGM_Fade_{}", channel); }

// The callbacks hold references, which stay valid because clips are never removed from the map.
// Both GetPlayer calls run while the sequence is built, so the new clip has its channel 0 before
// the delayed Play looks for a free one.
void CrossFade(int channel, ClipInfo& prev, ClipInfo& cur, float volume, bool loop) {
    Sequence(Owner::App())
        .Id(FadeId(channel))
        .Append(prev.GetPlayer().VolumeTo(0, kFadeTime))
        .Wait(kSilenceBetweenTracks)
        .Call([&cur, volume, loop] { cur.Play(volume, loop); })
        .Append(cur.GetPlayer().VolumeTo(volume, kFadeTime))
        .Call([&prev] { prev.Stop(); });
}

}  // namespace

void KSSound::Initialize() {
    ReadJsonResource("KSSoundSettings", [this](const nlohmann::ordered_json& settings) {
        const bool warnOnSkip = settings.value("warnOnSkip", true);
        // A name without a SoundClip is left out silently, and a repeated name keeps its first
        // entry.
        for (const std::string& name : settings.value("audioClips", std::vector<std::string>()))
            if (const SoundClip* clip = SoundClip::Find(name)) clipDic.try_emplace(name, *clip, warnOnSkip);
    });
}

// The pointer may be kept, since a std::map does not move its elements when others are added.
ClipInfo* KSSound::FindClipInfoByName(std::string_view clipName) {
    const auto found = clipDic.find(clipName);
    if (found != clipDic.end()) return &found->second;
    Debugger::Assert(false, fmt::format("Can't found audio clip - {}", clipName));
    return nullptr;
}

void KSSound::SetVolumeSFX(float volume) {
    // Whatever is on no music channel at this moment counts as an effect, including music that
    // another clip has since replaced.
    for (auto& [name, clip] : clipDic)
        if (std::ranges::count(clipsForBGM, &clip) == 0) clip.SetVolume(volume);
}

void KSSound::SetVolumeBGM(float volume) {
    for (ClipInfo* music : clipsForBGM)
        if (music) music->GetPlayer().SetVolume(volume);
}

float KSSound::VolumeOfBGM() const { return MusicOn(0) ? MusicOn(0)->GetPlayer().Volume() : 0; }

void KSSound::Play(std::string_view clipName, float volume, bool loop, float pitch) {
    if (ClipInfo* clip = FindClipInfoByName(clipName)) clip->Play(volume, loop, pitch);
}

void KSSound::Stop(std::string_view clipName) {
    if (ClipInfo* clip = FindClipInfoByName(clipName)) clip->Stop();
}

void KSSound::StopAll() {
    for (auto& [name, clip] : clipDic) clip.Stop();
}

bool KSSound::IsPlaying(std::string_view clipName) {
    const ClipInfo* clip = FindClipInfoByName(clipName);
    return clip && clip->IsPlaying();
}

void KSSound::SetMaxChannelForClip(std::string_view clipName, int maxChn) {
    if (ClipInfo* clip = FindClipInfoByName(clipName)) clip->SetMaxChannel(maxChn);
}

void KSSound::SetPitch(std::string_view clipName, float amount, bool useFade) {
    // Looks the name up directly, so an unknown one is ignored without the assert.
    const auto found = clipDic.find(clipName);
    if (found == clipDic.end()) return;

    const std::string id = fmt::format("SetPitch_{}", clipName);
    // Ends an earlier fade first, or two tweens would drive the same pitch.
    Tweens::Complete(id);
    if (useFade)
        found->second.GetPlayer().PitchTo(amount, kFadeTime).Id(id);
    else
        found->second.SetPitch(amount);
}

void KSSound::PlayBGM(std::string_view clipName, float volume, int channel, bool loop, bool useFade) {
    // Comes before any change, so the channel keeps its current clip.
    if (NativeInterface::IsMusicPlaying()) return;
    if (!Debugger::Assert(channel >= 0, "KSSound.PlayBGM channel is negative")) return;
    // New slots are null: channel 2 on an empty list gives three slots, of which 0 and 1 stay
    // null.
    if (std::ssize(clipsForBGM) <= channel) clipsForBGM.resize(channel + 1);

    ClipInfo* cur = FindClipInfoByName(clipName);
    if (!cur) return Debugger::LogError("KSSound.PlayBGM fail : clip not found {}", clipName);
    ClipInfo* prev = std::exchange(clipsForBGM[channel], cur);
    // Must precede the question whether prev is playing, which an unfinished fade could still
    // change.
    Tweens::Complete(FadeId(channel));

    if (useFade && prev && prev->IsPlaying()) {
        // Music that is asked for while it plays goes on undisturbed.
        if (prev == cur) return cur->GetPlayer().SetVolume(volume);
        return CrossFade(channel, *prev, *cur, volume, loop);
    }
    // Without a fade even the same clip is stopped and started again; stopping first frees its
    // channel for Play.
    if (prev) prev->Stop();
    cur->Play(volume, loop);
}

void KSSound::StopBGM(int channel, bool useFade, float fadeTime) {
    // A channel past the end returns quietly, while a negative one or an empty slot reaches the
    // assert below.
    if (channel >= std::ssize(clipsForBGM)) return;
    ClipInfo* music = MusicOn(channel);
    if (!Debugger::Assert(music != nullptr) || !music->IsPlaying()) return;

    Tweens::Complete(FadeId(channel));
    if (!useFade) return music->Stop();
    Sequence(Owner::App()).Id(FadeId(channel)).Append(music->GetPlayer().VolumeTo(0, fadeTime)).Call([music] {
        // Volume 0 alone would leave the voice running and its channel taken.
        music->Stop();
    });
}

void KSSound::StopBGMAll(bool useFade) {
    for (int channel = 0; channel < std::ssize(clipsForBGM); ++channel) StopBGM(channel, useFade, kFadeTime);
}

bool KSSound::IsPlayingBGM(int channel) const { return MusicOn(channel) && MusicOn(channel)->IsPlaying(); }

ClipInfo* KSSound::MusicOn(int channel) const {
    return channel >= 0 && channel < std::ssize(clipsForBGM) ? clipsForBGM[channel] : nullptr;
}
