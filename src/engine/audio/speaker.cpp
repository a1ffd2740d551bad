/*
 * Drives OpenAL sources through one device and context that all speakers share. The device is
 * opened by the first Load after AllowDevice(true), and sample buffers are made once for each wave
 * and shared between speakers. Until Load has given a speaker its source, its other calls return
 * at once, and they do so again after CloseDevice.
 */
#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <utility>

#include "engine/base/console.h"

namespace engine {
namespace {

// Allows one attempt only: EnsureDevice uses it up, so a failure to open is logged once and later
// loads just return false.
bool mayOpenDevice = false;
bool isDevicePaused = false;
ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
// Keyed by address, so a wave must neither move nor be freed while its buffer is in use.
std::map<const WaveFile*, ALuint> buffers;

bool EnsureDevice() {
    if (!std::exchange(mayOpenDevice, false)) return context;
    device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    if (!context) {
        Console::Info("There is no sound device: the game is silent.");
        return false;
    }
    alcMakeContextCurrent(context);
    // A pause asked for before the device existed was only remembered, so it is applied here.
    if (isDevicePaused) alcDevicePauseSOFT(device);
    return true;
}

ALenum FormatOf(const WaveFile& wave) {
    if (wave.channels == 1) return wave.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    return wave.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

ALuint BufferOf(const WaveFile& wave) {
    ALuint& buffer = buffers[&wave];
    // A new entry starts as 0, which OpenAL never gives to a buffer, so 0 means not yet filled.
    if (!buffer) {
        const std::string samples = wave.ReadSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, FormatOf(wave), samples.data(), samples.size(), wave.sampleRate);
    }
    return buffer;
}

}  // namespace

void Speaker::AllowDevice(bool isAllowed) { mayOpenDevice = isAllowed; }

void Speaker::PauseDevice(bool isPaused) {
    isDevicePaused = isPaused;
    if (context) (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

// Sources and buffers go with their device.
void Speaker::CloseDevice() {
    mayOpenDevice = false;
    buffers.clear();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

Speaker::~Speaker() {
    if (IsLive()) alDeleteSources(1, &source);
}

void Speaker::Load(const WaveFile& wave) {
    if (!EnsureDevice()) return;
    if (!source) alGenSources(1, &source);
    // OpenAL refuses to change the buffer of a source that is playing or paused.
    Stop();
    alSourcei(source, AL_BUFFER, BufferOf(wave));
}

void Speaker::Adjust(float volume, float pitch, bool isLooping) {
    if (!IsLive()) return;
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, isLooping);
}

void Speaker::Play() {
    if (IsLive()) alSourcePlay(source);
}

void Speaker::Pause() {
    if (IsLive()) alSourcePause(source);
}

void Speaker::Stop() {
    if (IsLive()) alSourceStop(source);
}

// The number in source outlasts CloseDevice, so the context is tested as well. A speaker destroyed
// after the device then makes no OpenAL call.
bool Speaker::IsLive() const { return source && context; }

}  // namespace engine
