/*
 * Plays a short generated tone through the sound manager and watches the audio sources underneath.
 * The fixture loads the tone, starts the manager and registers the sound with two of its
 * controllers before each test. Tests then start or stop sounds, let engine time pass, and look at
 * which sources play, how loud they are and how many exist. Time passes only through the engine's
 * Step and Wait, so the order of plays and waits decides the outcome.
 */
#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/ticker_time_provider.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"
#include "support/scoped_variable.h"
#include "support/test_engine.h"
#include "support/test_scheduler.h"

#include <gmock/gmock.h>

namespace Core {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Layers = SoundManager::Layers;

/// Two seconds of silence: 8,000 one-byte samples each.
std::string ToneFile() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    return "RIFF\xA4\x3E\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x80\x3E\0\0"s +
           std::string(16'000, '\x80');
}

class Sound : public testing::Test {
protected:
    Sound() {
        _engine.AddContent("sounds/Tone.wav", ToneFile());
        // The preload is advanced by hand with a frame between two advances until it is finished.
        // It comes before SetSounds, so the clip is loaded by the time it is named there.
        for (auto preload = _resources.PreloadResourcesAsync<AudioClip>({"Tone"}, {}); preload.Advance();) {
            _engine.Step();
        }
        _sound.InitManager();
        _sound.Ui().SetSounds({"Tone"});
        _sound.Fxs().SetSounds({"Tone"});
    }

    // Lists the sources below the player that are playing now; idle ones stay in the scene and are
    // only filtered out here.
    static std::vector<AudioSource*> Playing(const Engine::Component& player) {
        auto sources = player.GetObject().FindComponentsInChildren<AudioSource>();
        std::erase_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
        return sources;
    }

    // Members are destroyed in reverse order, so the sound manager goes before the resources and
    // coroutines it was built with, and the engine goes last.
    Testing::TestEngine _engine;
    Testing::TestScheduler _scheduler{TickerTimeProvider::Instance()};
    ResourceManager _resources;
    SoundManager _sound{_resources, _scheduler.Coroutines};
};

TEST_F(Sound, ARepeatIsHeldBackForItsIntervalAndSourcesAreReused) {
    AudioController& ui = _sound.Ui();
    ui.PlaySound("Tone");
    ui.PlaySound("Tone");
    EXPECT_EQ(Playing(ui).size(), 1u);
    _engine.Wait(0.2);
    ui.PlaySound("Tone", {.MinInterval = 0.05f});
    EXPECT_EQ(Playing(ui).size(), 1u);
    ui.PlaySound("Tone");
    ui.PlaySound("Tone", {.Uid = 1});
    ui.PlaySound("Unknown");
    // The plain repeat and the one with its own Uid add a source each, while a name that was not
    // registered adds none: 1 + 1 + 1.
    EXPECT_EQ(Playing(ui).size(), 3u);

    // With a Uid only that play is stopped.
    ui.StopSound("Tone", 1);
    EXPECT_EQ(Playing(ui).size(), 2u);
    _engine.Wait(2.1);
    EXPECT_FALSE(ui.CheckSoundIsPlaying("Tone"));
    ui.PlaySound("Tone");
    // The tone lasts two seconds, so the three sources had ended, and the new play took one of
    // them instead of adding a fourth.
    EXPECT_EQ(ui.GetObject().ChildCount(), 3);
}

// A source is first heard at the end of its frame, by when the sound manager has raised it.
TEST_F(Sound, APlayStartsSilentAndHasItsVolumeBeforeItsFirstFrameEnds) {
    using Status = AudioSourceWrapper::PlayStatus;
    AudioController& ui = _sound.Ui();
    const auto& wrapper = *ui.GetObject().FindComponentInChildren<AudioSourceWrapper>();
    ui.PlaySound("Tone");
    EXPECT_EQ(wrapper.Status(), Status::Prepare);
    EXPECT_EQ(Playing(ui).at(0)->Volume(), 0);
    _engine.Step();
    EXPECT_EQ(wrapper.Status(), Status::Playing);
    EXPECT_EQ(Playing(ui).at(0)->Volume(), 1);
}

// Each sound has an idle source from the start; sources that end together are reused newest first.
TEST_F(Sound, SourcesAreMadeAheadAndAdvancedNewestFirst) {
    AudioController& ui = _sound.Ui();
    EXPECT_EQ(ui.GetObject().ChildCount(), 1);
    ui.PlaySound("Tone");
    _engine.Wait(0.2);
    ui.PlaySound("Tone");
    EXPECT_EQ(ui.GetObject().ChildCount(), 2);
    const AudioSource* newest = Playing(ui).at(1);

    // Without a Uid both plays stop. The frame after it comes before the next play, which then has
    // two idle sources to choose from.
    ui.StopSound("Tone");
    _engine.Step();
    ui.PlaySound("Tone");
    EXPECT_THAT(Playing(ui), testing::ElementsAre(newest));
}

TEST_F(Sound, VolumesMultiplyDownTheGroupsAndOnlyTheyAreStored) {
    _sound.Ui().PlaySound("Tone");
    _engine.Step();
    const AudioSource& source = *Playing(_sound.Ui()).at(0);
    _sound.SetVolume(Layers::Master, 0.5f);
    _sound.SetVolume(Layers::Sounds, 0.5f, false);
    // Volumes are capped at 1, so 1.7 counts as 1 and the gain is 0.5 * 0.5 * 1 = 0.25. Music is a
    // sibling group, and its 0 does not reach this source.
    _sound.SetVolume(Layers::Ui, 1.7f);
    _sound.SetVolume(Layers::Music, 0);
    EXPECT_NEAR(source.Gain(), 0.25, 1e-5);
    // Reads the stored volumes back. The one for Sounds was set without storing, so it returns to
    // 1 and the gain becomes 0.5 * 1 * 1.
    _sound.InitDefaultVolume();
    EXPECT_NEAR(source.Gain(), 0.5, 1e-5);
    _sound.SetMuted(Layers::Sounds, true);
    EXPECT_EQ(source.Gain(), 0);
    // Muting silences the group but leaves its volume as it was.
    EXPECT_EQ(_sound.GetVolume(Layers::Sounds), 1);
}

TEST_F(Sound, FadesRunInScaledTime) {
    Engine::Time::SetTimeScale(2);
    _sound.Fxs().PlaySound("Tone");
    _sound.Ui().PlaySound("Tone", {.FadeInTime = 4});
    _engine.Wait(1);
    EXPECT_EQ(Playing(_sound.Fxs()).at(0)->Volume(), 1);
    // One second at double speed is two scaled seconds, half of the four the fade takes.
    EXPECT_NEAR(Playing(_sound.Ui()).at(0)->Volume(), 0.5, 0.02);
    _engine.Wait(0.3);
    // By now 2.6 scaled seconds have passed, more than the tone's two, so the volume is down to 0
    // although the source itself still counts as playing.
    EXPECT_EQ(Playing(_sound.Fxs()).at(0)->Volume(), 0);
}

TEST_F(Sound, MusicGoesOnUntilTheManagerStops) {
    _sound.Music().SetPlaylist({"Tone", "Tone"});
    // Seven seconds outlast three runs of the tone, so the playlist has had to start over, still
    // with a single source.
    _engine.Wait(7);
    EXPECT_EQ(Playing(_sound.Music()).size(), 1u);
    EXPECT_EQ(_sound.Music().GetObject().ChildCount(), 1);
    _sound.UninitManager();
    EXPECT_TRUE(Playing(_sound.Music()).empty());
}

TEST_F(Sound, ALoneTrackLoopsWithoutBeingStartedAgain) {
    _sound.Music().SetPlaylist({"Tone"});
    // A handle can be tested for whether its source still exists, which a plain pointer could not
    // tell.
    const Engine::Handle<AudioSource> first = Playing(_sound.Music()).at(0);
    _engine.Wait(7);
    EXPECT_TRUE(first && first->IsPlaying());
}

TEST_F(Sound, TheShippedClipsDecodeAndPlayOnADevice) {
    // SDL reads this variable when audio is opened, so it must be set first. The dummy driver
    // needs no sound hardware.
    const Testing::ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    Engine::AudioDevice::Open();
    const auto music = Engine::Assets::Load<AudioClip>("Main");
    EXPECT_GE(music->Length, 60);
    ASSERT_TRUE(music->Samples);
    EXPECT_TRUE(Engine::Assets::Load<AudioClip>("Click_Open")->Samples);

    auto& source = Engine::Object::Create("Music").AddComponent<AudioSource>(
        music, Engine::AudioMixer("AudioMixer").Group("Music"));
    source.Play();
    // The device, not the frames, says when it is over.
    _engine.Step(3, 1000);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, ABrokenFileIsNamed) {
    // Thirty bytes end before the samples begin.
    _engine.AddContent("sounds/Cut.wav", ToneFile().substr(0, 30));
    _engine.AddContent("sounds/Noise.ogg", "OggS");
    for (const char* name : {"Cut", "Noise", "Missing"}) {
        EXPECT_THAT([&] { AudioClip::Load(name); },
                    testing::ThrowsMessage<Engine::ContentException>(testing::HasSubstr(name)));
    }
}

} // namespace
} // namespace Core
