#pragma once

namespace Engine {
class RandomGenerator;
}

namespace Playtest {

class KitchenWatch;

/// Buys what is the best value, or saves up for it. False when nothing was bought.
bool BuySensibly(const KitchenWatch& kitchen);

/// Buys any one of the things that are affordable. False when there is none.
bool BuyAtRandom(Engine::RandomGenerator& random);

bool CanAffordAnything();

} // namespace Playtest
