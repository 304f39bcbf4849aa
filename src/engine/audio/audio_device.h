#pragma once

#include "engine/base/event.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {

/// A sound, ready for the open device.
struct AudioSamples;

/// The machine's sound output, and its channels that each play one sound. While it is closed, sources keep time in
/// silence.
namespace AudioDevice {

/// With no device to be had it logs a warning and stays closed.
void Open();
void Close();
bool IsOpen();

/// Raised when an output is plugged in or out.
Event<>& OnConfigurationChanged();
/// The device's turn in the frame.
void Tick();

/// Empty when the device is closed, or cannot play the file.
std::shared_ptr<AudioSamples> Decode(std::string_view file);
/// The same for music, which is decoded as it plays. Only one stream plays at a time.
std::shared_ptr<AudioSamples> OpenStream(const std::filesystem::path& file);

/// Starts the sound on a channel that is the caller's until it is released.
int Play(const AudioSamples& samples, float gain, bool loop);
void SetGain(int channel, float gain);
void SetPaused(int channel, bool paused);
bool HasEnded(int channel);
void Release(int channel);

} // namespace AudioDevice
} // namespace Engine
