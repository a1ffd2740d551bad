#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"

// A sound, from the resource "sounds/NAME.wav". Its samples are read when it is first heard.
class SoundClip {
public:
    // The same object for the same name, for the whole run. Null when the resource is missing or no such file.
    static const SoundClip* Find(std::string_view name);

    const std::string& Name() const;
    float Seconds() const;

protected:
    SoundClip() = default;
};

// Plays one clip at a time. Without a sound device it is silent but keeps the same time. All voices rest while the
// application is paused.
class Voice {
public:
    Voice();
    Voice(Voice&&) noexcept;
    Voice& operator=(Voice&&) noexcept;
    ~Voice();

    void Play(const SoundClip& clip);
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    // The clip played last, if any.
    const SoundClip* CurrentClip() const;

    float Volume() const;
    void SetVolume(float volume);
    float Pitch() const;
    void SetPitch(float pitch);
    bool IsLooping() const;
    void SetLooping(bool isLooping);

    // Any voice began a clip. Lets tests listen.
    static inline Event<const SoundClip&> started;

private:
    struct State;
    std::unique_ptr<State> state;
};
