/*
 * Works out each voice's place in its clip from a shared stopwatch and gives the same commands to
 * a Speaker, whose position is never read back. The stopwatch halts while either pause flag is
 * set, which rests all voices without visiting them. Nothing runs in the background: a voice
 * catches up with the stopwatch when it is asked or changed, and only then notices that its clip
 * has ended.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/audio_pause.h"
#include "engine/audio/speaker.h"
#include "engine/base/steps.h"
#include "engine/io/resources.h"
#include "engine/time/clock.h"

namespace {

// The only kind of SoundClip there is.
struct WaveClip final : SoundClip {
    WaveClip(std::string_view name, engine::WaveFile wave) : name(name), wave(std::move(wave)) {}

    std::string name;
    engine::WaveFile wave;
};

// The cast is unchecked, so a second kind of SoundClip would break it.
const WaveClip& AsWave(const SoundClip& clip) { return static_cast<const WaveClip&>(clip); }

// Runs while neither the application nor its audio is paused.
Stopwatch listeningTime;
bool isApplicationPaused = false, isAudioPaused = false;

void ApplyPause() {
    // The two flags are kept apart so that lifting one pause leaves the other in force.
    const bool isPaused = isApplicationPaused || isAudioPaused;
    engine::Speaker::PauseDevice(isPaused);
    isPaused ? listeningTime.Stop() : listeningTime.Start();
}

}  // namespace

const SoundClip* SoundClip::Find(std::string_view name) {
    // Map nodes do not move, so the pointers handed out, and the wave addresses that Speaker uses
    // as keys, stay valid as clips are added. A failed search is not remembered and goes to the
    // resources again next time.
    static std::map<std::string, WaveClip, std::less<>> clips;
    if (const auto known = clips.find(name); known != clips.end()) return &known->second;

    const auto path = Resources::PathOf("sounds/" + std::string(name) + ".wav");
    auto wave = path ? engine::WaveFile::Open(*path) : std::nullopt;
    return wave ? &clips.try_emplace(std::string(name), name, std::move(*wave)).first->second : nullptr;
}

const std::string& SoundClip::Name() const { return AsWave(*this).name; }
float SoundClip::Seconds() const { return AsWave(*this).wave.Seconds(); }

// The voice keeps its own place in the clip, so that the game behaves alike with and without a device.
struct Voice::State {
    enum class Phase { Stopped, Playing, Paused };

    // Called before anything that changes how the place moves.
    void CatchUp() {
        const double now = listeningTime.Elapsed().count();
        // The mark moves on even when the voice is not playing, so time spent stopped or paused is
        // never added to the place later.
        const double passed = now - std::exchange(caughtUpAt, now);
        if (phase != Phase::Playing) return;
        // At pitch 2, 1.5 seconds of listening move the place by 3. In a looping clip of 2 seconds
        // that leaves it at 1; without looping the voice stops.
        place += passed * pitch;
        if (place < clip->Seconds()) return;
        // A clip of no length stops even when looping, since fmod by zero would turn the place
        // into NaN.
        if (isLooping && clip->Seconds() > 0)
            place = std::fmod(place, clip->Seconds());
        else
            phase = Phase::Stopped;
    }

    bool Is(Phase wanted) {
        CatchUp();
        return phase == wanted;
    }

    // Counts the time so far under the old value before setting the new one. If the pitch goes
    // from 1 to 2 after 3 seconds, the place is 3, not 6.
    template <class T>
    void Change(T& setting, T value) {
        CatchUp();
        setting = value;
        speaker.Adjust(volume, pitch, isLooping);
    }

    // Null until the first Play. CatchUp reads it only in the Playing phase, which no voice
    // reaches before then.
    const SoundClip* clip = nullptr;
    Phase phase = Phase::Stopped;
    double place = 0;
    double caughtUpAt = 0;
    float volume = 1;
    float pitch = 1;
    bool isLooping = false;
    engine::Speaker speaker;
};

Voice::Voice() : state(std::make_unique<State>()) {}
Voice::Voice(Voice&&) noexcept = default;
Voice& Voice::operator=(Voice&&) noexcept = default;
Voice::~Voice() = default;

// Load comes first because it may create the source that Change then gives the volume, pitch and
// looping. Change must also run before the clip and place are replaced, as it settles the old clip
// and moves the time mark to now. The event comes last, so listeners find the voice already
// playing.
void Voice::Play(const SoundClip& clip) {
    state->speaker.Load(AsWave(clip).wave);
    state->Change(state->phase, State::Phase::Playing);
    state->clip = &clip;
    state->place = 0;
    state->speaker.Play();
    started.Raise(clip);
}

// Keeps the clip, so CurrentClip still returns it. Resume does nothing afterwards, because the
// phase is not Paused.
void Voice::Stop() {
    state->phase = State::Phase::Stopped;
    state->speaker.Stop();
}

void Voice::Pause() {
    // The check also brings the place up to this moment, and a clip that has just run out is left
    // stopped.
    if (!state->Is(State::Phase::Playing)) return;
    state->phase = State::Phase::Paused;
    state->speaker.Pause();
}

void Voice::Resume() {
    if (!state->Is(State::Phase::Paused)) return;
    state->phase = State::Phase::Playing;
    state->speaker.Play();
}

bool Voice::IsPlaying() const { return state->Is(State::Phase::Playing); }
const SoundClip* Voice::CurrentClip() const { return state->clip; }

float Voice::Volume() const { return state->volume; }
void Voice::SetVolume(float volume) { state->Change(state->volume, std::clamp(volume, 0.f, 1.f)); }
float Voice::Pitch() const { return state->pitch; }
// At pitch 0 the place stands still and the voice goes on counting as playing.
void Voice::SetPitch(float pitch) { state->Change(state->pitch, std::max(pitch, 0.f)); }
bool Voice::IsLooping() const { return state->isLooping; }
void Voice::SetLooping(bool isLooping) { state->Change(state->isLooping, isLooping); }

void engine::StartAudio(bool usesDevice) {
    Speaker::AllowDevice(usesDevice);
    listeningTime.Start();
}

void engine::PauseAudio(bool isPaused) {
    isApplicationPaused = isPaused;
    ApplyPause();
}

bool AudioPause::IsOn() { return isAudioPaused; }

void AudioPause::Set(bool isOn) {
    // Acts only on a change, so repeated calls with the same value do not touch the device or the
    // stopwatch.
    if (std::exchange(isAudioPaused, isOn) != isOn) ApplyPause();
}

void engine::StopAudio() { Speaker::CloseDevice(); }
