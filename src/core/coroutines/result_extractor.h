#pragma once

#include "engine/base/routine.h"

#include <any>
#include <functional>
#include <memory>

namespace Core {

/// Asks the scheduler to run a nested routine and to offer its result after each tick.
struct ResultRequest {
    std::shared_ptr<Engine::Routine> Enumerator;
    std::function<void(const std::any&)> TrySetResult;
};

/// Collects the last `T` that a nested routine yields: `co_yield extractor.Run();`, then read `Result`.
template <typename T>
class ResultExtractor {
public:
    explicit ResultExtractor(Engine::Routine enumerator) : _enumerator(std::move(enumerator)) {}

    ResultRequest Run() {
        return {std::make_shared<Engine::Routine>(std::move(_enumerator)), [result = _result](const std::any& value) {
                    if (const T* typed = std::any_cast<T>(&value)) {
                        *result = *typed;
                    }
                }};
    }

    const T& Result() const { return *_result; }

private:
    Engine::Routine _enumerator;
    std::shared_ptr<T> _result = std::make_shared<T>();
};

} // namespace Core
