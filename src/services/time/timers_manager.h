#pragma once

#include <cstdint>
#include <string>

#include "core/managers/base_manager.h"

namespace Game::FeaturesData {
struct TimersData;
}

namespace AppSystems {

class TimeManager;
struct GameContext;

/// Named timers that are saved with the profile, each on the real clock or on the game clock.
class TimersManager final : public Core::BaseManager {
public:
    bool CheckTimerExists(const std::string& id) const;
    /// Throws for an unknown id.
    bool CheckTimerExpired(const std::string& id) const;
    /// Negative once it has expired; 0 for an unknown id.
    int64_t GetTimeLeftMs(const std::string& id) const;
    /// A timer that exists keeps its clock.
    void SetTimer(const std::string& id, int64_t targetTimeStampMs, bool updateIfExists, bool useScenicScaledTime);
    void RemoveTimer(const std::string& id);

private:
    void Init() override;
    void Uninit() override {}
    Game::FeaturesData::TimersData& Data() const;
    int64_t TimeLeftOfExisting(const std::string& id) const;

    GameContext* _context = nullptr;
    TimeManager* _time = nullptr;
};

} // namespace AppSystems
