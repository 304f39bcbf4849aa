#pragma once

#include "core/injection/dependency_scope.h"
#include "definitions/definitions_holder.h"
#include "profile/game_data.h"
#include "services/saving/local_profile_manager.h"

namespace Engine {
class Runtime;
}

namespace Testing {

/// Keeps the profile's text in memory.
class MemoryProfiles final : public AppSystems::ILocalProfileManager {
public:
    void Save(Game::FeaturesData::GameData& state) override;
    void SetSave(const std::string& jsonState) override { Text = jsonState; }
    std::shared_ptr<Game::FeaturesData::GameData> Load() override;
    void RevertToLoaded() override { throw std::logic_error("Only the loader reverts"); }

    std::string Text;
    int SaveCount = 0;
    /// With this off, saves are only counted.
    bool Writes = true;
};

/// The game's rules on the shipped tables, with no window and no views. A walker of its own reports the ends of the
/// cooks' and visitors' walks. Change `Defs` and `Data` as needed, then `Start`.
class HeadlessLevel {
public:
    static constexpr float FrameSeconds = 0.1f;
    /// 2025-06-15 12:00 UTC, where the calendar clock starts. It follows the frames.
    static constexpr std::int64_t StartTimeMs = 1'749'988'800'000;

    explicit HeadlessLevel(Engine::Runtime& runtime);
    ~HeadlessLevel();

    Definitions::DefinitionsHolder& Defs() { return *_defs; }
    Definitions::GlobalLevelDef& LevelDef(int globalLevel);
    Game::FeaturesData::GameData& Data() { return *_data; }
    Game::FeaturesData::MainGamePartLevelData& LevelData() { return *_data->Main.CurrentLevel; }

    /// Brings up the services and the managers in the application's order.
    void Start(int globalLevel = 1);
    /// As if the process were killed and started again: what was not saved is lost, and every manager is new.
    void Restart();
    void Save();
    /// What the application does some frames after a level is bought. The two halves can also be had apart.
    void ReloadLevel();
    void UninstallLevel();
    void InstallLevel();

    /// Any manager or service, such as `RestaurantLogicManager`.
    template <class T>
    T& Get() const {
        return Core::DependencyScope::Game().Resolve<T>();
    }

    /// An exception in a coroutine comes out of these.
    void Step(int frames = 1, float frameSeconds = FrameSeconds);
    void Run(double seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& done, double seconds = 600);
    /// One frame of the rules alone, as long as the last one was; neither the engine nor the walker takes part.
    void TickRules();
    void Walk();

    double Balance(const std::string& currencyId = "Soft") const;
    void SetBalance(double amount, const std::string& currencyId = "Soft");
    /// The level's islands, cooks, carriers and vehicles and all recipes, free of charge.
    void UnlockEverything();
    /// Buys all that is unlocked up by so many levels, or to its maximum, and leaves the soft currency at 0.
    void UpgradeEverything(int levels);

    MemoryProfiles Profiles;
    float WalkSeconds = 1.5f;

private:
    struct Application;

    Engine::Runtime& _runtime;
    std::shared_ptr<Definitions::DefinitionsHolder> _defs;
    std::shared_ptr<Game::FeaturesData::GameData> _data;
    std::unique_ptr<Application> _app;
};

} // namespace Testing
