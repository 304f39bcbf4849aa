/*
 * Gives level logic its per-frame loop and its error for unexpected enumeration values.
 */
#include "logic/stations/simulation.h"

#include "engine/base/exception.h"
#include "engine/base/time.h"

namespace Game::FeaturesLogic {

Engine::Routine EveryFrame(std::function<void(float)> tick) {
    while (true) {
        tick(Engine::Time::DeltaTime());
        // The tick comes before this wait, and without the wait the endless loop would never hand
        // control back.
        co_yield Engine::NextFrame;
    }
}

void ThrowOutOfRange(std::string_view parameter) {
    throw Engine::ArgumentException("The value of \"{}\" is out of range", parameter);
}

} // namespace Game::FeaturesLogic
