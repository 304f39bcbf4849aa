#pragma once

#include "engine/base/random.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

/// Draws from the engine's generator. An element whose weight is 0 or less is never drawn.
namespace Core::RandomPick {

struct WeightElement {
    int Index = 0;
    int Weight = 0;
};

/// The sum of the weights above 0, whose elements are listed in `weights`.
template <class T, class GetWeight>
int TotalWeight(const std::vector<T>& elements, GetWeight getWeight, std::vector<WeightElement>& weights) {
    weights.clear();
    int total = 0;
    for (int index = 0; const T& element : elements) {
        if (const int weight = std::invoke(getWeight, element); weight > 0) {
            weights.push_back({index, weight});
            total += weight;
        }
        ++index;
    }
    return total;
}

/// Up to `count` different elements, each drawn from the remaining ones in proportion to its weight.
template <class T, class GetWeight>
std::vector<const T*> GetRandomElementsByWeight(const std::vector<T>& elements, int count, GetWeight getWeight) {
    std::vector<WeightElement> weights;
    int total = TotalWeight(elements, getWeight, weights);
    std::vector<const T*> drawn;
    while (std::ssize(drawn) < count && !weights.empty()) {
        auto entry = weights.begin();
        for (int draw = Engine::Random::Range(0, total); draw >= entry->Weight; ++entry) {
            draw -= entry->Weight;
        }
        drawn.push_back(&elements[entry->Index]);
        total -= entry->Weight;
        weights.erase(entry);
    }
    return drawn;
}

/// Null, and without a draw, when no element has any weight.
template <class T, class GetWeight>
const T* GetRandomElementByWeight(const std::vector<T>& elements, GetWeight getWeight) {
    const auto drawn = GetRandomElementsByWeight(elements, 1, getWeight);
    return drawn.empty() ? nullptr : drawn.front();
}

/// Throws for an empty list.
template <class T>
T GetRandomElement(const std::vector<T>& list, Engine::RandomGenerator& generator = Engine::Random::Generator()) {
    return list.at(generator.Range(0, static_cast<int>(list.size())));
}

/// Up to `count` different elements in random order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> remaining, int count,
                                 Engine::RandomGenerator& generator = Engine::Random::Generator()) {
    std::vector<T> drawn;
    while (std::ssize(drawn) < count && !remaining.empty()) {
        std::swap(remaining[generator.Range(0, static_cast<int>(remaining.size()))], remaining.back());
        drawn.push_back(std::move(remaining.back()));
        remaining.pop_back();
    }
    return drawn;
}

} // namespace Core::RandomPick

/// Draws from any range, with a generator of their own that takes one seed from the engine's.
namespace Core::EnumerableExtensions {

template <std::ranges::forward_range Range>
auto GetRandomElements(const Range& source, int maxCount) {
    Engine::RandomGenerator generator(Engine::Random::Generator().Next());
    return RandomPick::GetRandomElements(std::vector(std::ranges::begin(source), std::ranges::end(source)), maxCount,
                                         generator);
}

/// The default value for an empty range.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> GetRandomElement(const Range& source) {
    auto drawn = GetRandomElements(source, 1);
    return drawn.empty() ? std::ranges::range_value_t<Range>() : std::move(drawn.front());
}

} // namespace Core::EnumerableExtensions

namespace Core::IListExtensions {

template <class T>
void Shuffle(std::vector<T>& list, Engine::RandomGenerator& generator = Engine::Random::Generator()) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[count - 1], list[generator.Range(0, count)]);
    }
}

} // namespace Core::IListExtensions
