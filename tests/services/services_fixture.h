#pragma once

#include "core/time/ticker_time_provider.h"
#include "engine/base/time.h"
#include "profile/game_data.h"
#include "services/context/game_context.h"
#include "services/time/time_manager.h"
#include "support/log_recorder.h"
#include "support/test_engine.h"
#include "support/test_scheduler.h"

#include <gmock/gmock.h>

namespace Testing {

/// An engine, a scheduler, the clocks and a new profile, at noon UTC on a Monday.
class ServicesTest : public testing::Test {
protected:
    static constexpr std::int64_t Noon = 1'894'017'600'000;
    static constexpr std::int64_t Hour = 3'600'000;

    ServicesTest() {
        Engine::Time::SimulateUtc(Noon);
        _context.Data = std::make_shared<Game::FeaturesData::GameData>();
        _time.emplace(Core::TickerTimeProvider::Instance(), _context);
        Bind(_context, *_time);
    }

    static void Bind(auto&... services) { (Core::DependencyScope::Application().Bind(&services), ...); }

    /// Steps the engine until the routine has ended.
    void Await(Engine::Routine routine) {
        const auto running = _scheduler.Coroutines.StartCoroutine(Engine::Token::Forever(), std::move(routine));
        while (!running->IsCompleted()) {
            _engine.Step();
        }
    }

    TestEngine _engine;
    TestScheduler _scheduler{Core::TickerTimeProvider::Instance()};
    LogRecorder _log;
    AppSystems::GameContext _context;
    std::optional<AppSystems::TimeManager> _time;
};

} // namespace Testing
