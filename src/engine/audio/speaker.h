#pragma once

#include "engine/audio/wave_file.h"

namespace engine {

// One channel of the sound device, which is opened when the first sound is played. Does nothing without a device.
class Speaker {
public:
    static void AllowDevice(bool isAllowed);
    static void PauseDevice(bool isPaused);
    static void CloseDevice();

    Speaker() = default;
    Speaker(const Speaker&) = delete;
    ~Speaker();

    // The wave must last as long as the device.
    void Load(const WaveFile& wave);
    void Adjust(float volume, float pitch, bool isLooping);
    // From the start, or from where it was paused.
    void Play();
    void Pause();
    void Stop();

private:
    bool IsLive() const;

    unsigned source = 0;
};

}  // namespace engine
