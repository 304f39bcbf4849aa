#include "engine/audio/audio_device.h"

#include "engine/base/log.h"
#include "engine/base/math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace Engine {

struct AudioSamples {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> Chunk;
};

namespace AudioDevice {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;

bool Opened = false;
std::vector<bool> ChannelTaken;

/// SDL may call this from a thread of its own.
std::atomic<bool> OutputPlugged = false;
int WatchOutputs(void* /*context*/, SDL_Event* event) {
    if (event->type == SDL_AUDIODEVICEADDED || event->type == SDL_AUDIODEVICEREMOVED) {
        OutputPlugged = true;
    }
    return 0;
}

} // namespace

void Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
    } else if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        Opened = true;
        SDL_AddEventWatch(WatchOutputs, nullptr);
    }
}

void Close() {
    if (std::exchange(Opened, false)) {
        SDL_DelEventWatch(WatchOutputs, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ChannelTaken.clear();
    }
}

bool IsOpen() {
    return Opened;
}

Event<>& OnConfigurationChanged() {
    static Event<> event;
    return event;
}

void Tick() {
    if (OutputPlugged.exchange(false)) {
        Log::Guard([] { OnConfigurationChanged().Invoke(); });
    }
}

std::shared_ptr<AudioSamples> Decode(std::string_view file) {
    Mix_Chunk* chunk =
        Opened ? Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1) : nullptr;
    return chunk != nullptr ? std::make_shared<AudioSamples>(AudioSamples{{chunk, Mix_FreeChunk}}) : nullptr;
}

int Play(const AudioSamples& samples, float gain) {
    const int channel =
        static_cast<int>(std::find(ChannelTaken.begin(), ChannelTaken.end(), false) - ChannelTaken.begin());
    if (std::cmp_equal(channel, ChannelTaken.size())) {
        ChannelTaken.push_back(false);
        Mix_AllocateChannels(channel + 1);
    }
    ChannelTaken[channel] = true;
    SetGain(channel, gain);
    Mix_PlayChannel(channel, samples.Chunk.get(), 0);
    return channel;
}

void SetGain(int channel, float gain) {
    Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME)));
}

void SetPaused(int channel, bool paused) {
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

bool HasEnded(int channel) {
    return Mix_Playing(channel) == 0;
}

void Release(int channel) {
    Mix_HaltChannel(channel);
    ChannelTaken.at(channel) = false;
}

} // namespace AudioDevice
} // namespace Engine
