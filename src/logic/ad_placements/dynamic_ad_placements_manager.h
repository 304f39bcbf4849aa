#pragma once

#include "core/coroutines/coroutine_processor.h"
#include "core/events/game_event.h"
#include "core/injection/owned.h"
#include "engine/base/routine.h"
#include "services/game_state/logic_managers.h"

#include <optional>
#include <set>
#include <string>

namespace AppSystems {
class MainGamePartContext;
class TimeManager;
} // namespace AppSystems
namespace Core {
class ProcessAggregator;
}
namespace Definitions {
struct DynamicAdPlacementsDef;
}

namespace Game::FeaturesLogic {

class DynamicAdPlacementsGroupLogic;

/// Decides when a deal for watching an ad appears, and which. One placement at a time stays until it is claimed,
/// rejected or runs out, and a cooldown follows. All of its times are on the real clock.
class DynamicAdPlacementsManager final : public AppSystems::IGameLogicManager {
public:
    explicit DynamicAdPlacementsManager(std::function<int()> getLevel);
    ~DynamicAdPlacementsManager() override;

    void Init() override;
    void Uninit() override;

    const Definitions::DynamicAdPlacementsDef& Def() const;
    /// A placement is disabled until whoever can show it enables it.
    void SetPlacementEnabled(const std::string& placementId, bool enabled);
    bool IsPlacementEnabled(const std::string& placementId) const;

    /// Starts the cycle, unless it runs already.
    void StartShowcase();
    /// Both are ignored for a placement that is not the active one.
    void ProcessPlacementClaim(const std::string& placementId);
    void ProcessPlacementRejected(const std::string& placementId);

    std::int64_t GetOfferShowTimeMs() const;
    /// 1 when the placement appears, 0 when it runs out.
    float GetOfferShowTimeLeft01() const;

    Core::GameEvent<const std::string&> OnPlacementAppeared;
    /// Only when it has run out.
    Core::GameEvent<const std::string&> OnPlacementDisappeared;
    Core::GameEvent<const std::string&> OnPlacementClaim;
    Core::GameEvent<const std::string&> OnPlacementRejected;

private:
    Engine::Routine CustomUpdate();
    void TryChangeGroup();
    void TryShowPlacement();
    void EndPlacement(const Core::GameEvent<const std::string&>& event, float cooldownSeconds);
    bool HasLasted(float seconds) const;

    std::function<int()> _getLevel;
    AppSystems::MainGamePartContext* _context = nullptr;
    AppSystems::TimeManager* _time = nullptr;
    Core::Owned<Core::ProcessAggregator> _processes;
    Core::CoroutineHandle _cycle;

    std::set<std::string> _enabledPlacements;
    std::unique_ptr<DynamicAdPlacementsGroupLogic> _currentPlacementsGroupLogic;
    std::optional<std::string> _activePlacementId;
    std::int64_t _lastTimePlacementStateChangedMs = 0;
    std::int64_t _lastTimePlacementAppeared = 0;
    float _cooldownSeconds = 0;
};

} // namespace Game::FeaturesLogic
