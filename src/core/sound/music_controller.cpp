/*
 * Plays one track at a time, on a wrapper made for it and destroyed afterwards. The completion
 * event of each wrapper leads back to `ChangeCommonTrack`, which picks the next track, and
 * `CustomUpdate` must keep running for that event to come.
 */
#include "core/sound/music_controller.h"

#include "core/helpers/random_pick.h"
#include "core/resources/resource_manager.h"
#include "engine/scene/object.h"

namespace Core {

MusicController::MusicController(const ResourceManager& resources, std::shared_ptr<const Engine::AudioMixerGroup> mixer)
    : _resources(resources), _mixer(std::move(mixer)) {}

void MusicController::SetPlaylist(std::vector<std::string> trackNames) {
    _playlist = std::move(trackNames);
    ChangeCommonTrack();
}

void MusicController::ChangeCommonTrack() {
    StopCurrentTrack();
    // An empty playlist ends the music, which is how `Uninit` stops it.
    if (_playlist.empty()) {
        return;
    }
    const std::string track = RandomPick::GetRandomElement(_playlist, Engine::Random::Drawing());
    _currentWrapper = &AudioSourceWrapper::Create(GetObject(), track,
                                                  _resources.LoadResourcePreloaded<Engine::AudioClip>(track), _mixer);
    // Starting a lone track anew would leave a few frames of silence at its seam.
    _currentWrapper->SetLoop(_playlist.size() == 1);
    _currentWrapper->Play(0, 0);
    // Each track needs its own subscription, because the wrapper is new and `Stop` drops the
    // listeners.
    _currentWrapper->OnSourceCompleted.Subscribe(GetToken(), [this] { ChangeCommonTrack(); });
}

void MusicController::StopCurrentTrack() {
    // The member is emptied first, so that nothing reaches the old wrapper through it during the
    // stop.
    if (const auto wrapper = std::exchange(_currentWrapper, nullptr)) {
        wrapper->Stop();
        Engine::Destroy(wrapper->GetObject());
    }
}

void MusicController::CustomUpdate(float deltaTime) {
    if (_currentWrapper) {
        _currentWrapper->CustomUpdate(deltaTime);
    }
}

} // namespace Core
