#pragma once

#include "core/managers/base_manager.h"

#include <concepts>
#include <memory>
#include <vector>

namespace Core {

/// Owns managers, one of each class. It starts them in the order of their registration and stops them in reverse.
/// A stopped manager stays in memory until the container goes.
class BaseManagersContainer : public BaseManager {
public:
    ~BaseManagersContainer() override;

    /// After `InitManager` has thrown: stops the managers that did start, hooks included.
    void RollBackFailedInit();

protected:
    template <std::derived_from<BaseManager> T>
    T& RegisterManager(std::unique_ptr<T> manager) {
        return static_cast<T&>(Add(std::move(manager)));
    }

    void Init() override;
    void Uninit() override;

    /// The place to register managers.
    virtual void PreInit() = 0;
    virtual void PostInit() = 0;
    virtual void PreUninit() = 0;
    virtual void PostUninit() = 0;

private:
    BaseManager& Add(std::unique_ptr<BaseManager> manager);

    std::vector<std::unique_ptr<BaseManager>> _managers;
    std::size_t _startedCount = 0;
};

} // namespace Core
