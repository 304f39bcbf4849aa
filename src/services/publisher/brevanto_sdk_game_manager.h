#pragma once

#include "core/managers/base_manager.h"

#include <memory>

namespace Brevanto {
class BrevantoSdkRoot;
}

namespace AppSystems {

/// Owns the publisher SDK. It takes events from the moment it is made, and sends them once the loader has started it.
class BrevantoSdkGameManager final : public Core::BaseManager {
public:
    BrevantoSdkGameManager();
    ~BrevantoSdkGameManager() override;

    Brevanto::BrevantoSdkRoot& Root() const { return *_root; }
    void StartSdk();

private:
    void Init() override {}
    void Uninit() override;

    std::unique_ptr<Brevanto::BrevantoSdkRoot> _root;
};

} // namespace AppSystems
