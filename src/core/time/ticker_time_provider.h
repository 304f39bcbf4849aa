#pragma once

#include "core/time/time_provider.h"
#include "engine/scene/component.h"

#include <exception>
#include <string_view>

namespace Core {

/// Turns the engine's frames into `OnUpdate`, from an object that survives scene loads.
class TickerTimeProvider final : public Engine::Component, public ITimeProvider {
public:
    static constexpr std::string_view Name = "-TickerTimeProvider";

    /// Made on first use, and again after its object has been destroyed.
    static TickerTimeProvider& Instance();

    float DeltaTime() const override;
    float UnscaledDeltaTime() const override;
    float FixedDeltaTime() const override;

    /// What a subscriber of `OnUpdate` threw; those after it miss the frame. Logged if nobody listens.
    GameEvent<std::exception_ptr> OnError;

private:
    void OnFrame() override;
    void OnFixedStep() override;
};

} // namespace Core
