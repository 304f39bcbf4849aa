#include "engine/audio/audio_device.h"

#include "engine/base/log.h"
#include "engine/base/math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace Engine {

/// One of the two is set.
struct AudioSamples {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> Chunk{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> Stream{nullptr, Mix_FreeMusic};
};

namespace AudioDevice {
namespace {

constexpr int SampleRate = 44100;
// The sound thread wakes once for each buffer, even while the game is minimised and silent.
constexpr int BufferSamples = 2048;
/// The mixer plays its one stream apart from its numbered channels.
constexpr int StreamChannel = -2;
constexpr int Forever = -1;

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
    auto samples = std::make_shared<AudioSamples>();
    if (Opened) {
        samples->Chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    }
    return samples->Chunk ? samples : nullptr;
}

std::shared_ptr<AudioSamples> OpenStream(const std::filesystem::path& file) {
    auto samples = std::make_shared<AudioSamples>();
    if (Opened) {
        samples->Stream.reset(Mix_LoadMUS(file.c_str()));
    }
    return samples->Stream ? samples : nullptr;
}

int Play(const AudioSamples& samples, float gain, bool loop) {
    if (samples.Stream) {
        SetGain(StreamChannel, gain);
        Mix_PlayMusic(samples.Stream.get(), loop ? Forever : 1);
        return StreamChannel;
    }
    const int channel =
        static_cast<int>(std::find(ChannelTaken.begin(), ChannelTaken.end(), false) - ChannelTaken.begin());
    if (std::cmp_equal(channel, ChannelTaken.size())) {
        ChannelTaken.push_back(false);
        Mix_AllocateChannels(channel + 1);
    }
    ChannelTaken[channel] = true;
    SetGain(channel, gain);
    Mix_PlayChannel(channel, samples.Chunk.get(), loop ? Forever : 0);
    return channel;
}

void SetGain(int channel, float gain) {
    const int volume = static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME));
    channel == StreamChannel ? Mix_VolumeMusic(volume) : Mix_Volume(channel, volume);
}

void SetPaused(int channel, bool paused) {
    if (channel == StreamChannel) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

bool HasEnded(int channel) {
    return (channel == StreamChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) == 0;
}

void Release(int channel) {
    if (channel == StreamChannel) {
        Mix_HaltMusic();
        return;
    }
    Mix_HaltChannel(channel);
    ChannelTaken.at(channel) = false;
}

} // namespace AudioDevice
} // namespace Engine
