/*
 * Starts the registered managers in order and stops them in reverse, with _startedCount marking
 * how far the start has come.
 */
#include "core/managers/base_managers_container.h"

#include "core/managers/manager_calls.h"
#include "engine/base/exception.h"
#include "engine/base/type_name.h"

#include <algorithm>

namespace Core {
namespace {

const std::type_info& ClassOf(const BaseManager& manager) {
    return typeid(manager);
}

} // namespace

BaseManagersContainer::~BaseManagersContainer() {
    // Newest first, since a manager may hold those before it.
    while (!_managers.empty()) {
        _managers.pop_back();
    }
}

void BaseManagersContainer::RollBackFailedInit() {
    // Calls Uninit directly, since UninitManager would throw while the flag is unset.
    if (!IsInited()) {
        Uninit();
    }
}

void BaseManagersContainer::Init() {
    PreInit();
    // The count grows after a manager has started, so one that throws is left out of the rollback.
    for (; _startedCount < _managers.size(); ++_startedCount) {
        CallManager("Init", *_managers[_startedCount], &BaseManager::InitManager);
    }
    PostInit();
}

void BaseManagersContainer::Uninit() {
    PreUninit();
    while (_startedCount > 0) {
        // Lowered before the call, so a manager that throws here is not stopped again by a later
        // attempt.
        CallManager("Uninit", *_managers[--_startedCount], &BaseManager::UninitManager);
    }
    PostUninit();
}

BaseManager& BaseManagersContainer::Add(std::unique_ptr<BaseManager> manager) {
    if (!manager) {
        throw Engine::ArgumentException("Can't add null manager to Manager Container");
    }
    const std::type_info& type = ClassOf(*manager);
    // Compares the dynamic classes, so a subclass of a registered manager is accepted.
    if (std::ranges::any_of(_managers, [&](const auto& other) { return ClassOf(*other) == type; })) {
        throw Engine::Exception("Manager {} already registered", Engine::ShortName(type));
    }
    return *_managers.emplace_back(std::move(manager));
}

} // namespace Core
