/*
 * Guards the Init and Uninit hooks with a flag, so that a call out of turn throws.
 */
#include "core/managers/base_manager.h"

#include "engine/base/exception.h"
#include "engine/base/type_name.h"

namespace Core {

void BaseManager::InitManager() {
    if (_isInited) {
        throw Engine::Exception("Manager {}, already inited", Engine::QualifiedName(typeid(*this)));
    }
    Init();
    // Set after Init returns, so a manager whose Init threw still counts as not started.
    _isInited = true;
}

void BaseManager::UninitManager() {
    if (!_isInited) {
        throw Engine::Exception("Manager {}, already uninited", Engine::QualifiedName(typeid(*this)));
    }
    Uninit();
    _isInited = false;
}

} // namespace Core
