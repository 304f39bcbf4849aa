/*
 * Holds loaded assets in one map by name, each with the set of owners that need it. Preload loads
 * a batch over several frames and enters it in the map only when the whole batch succeeded. Find
 * looks assets up without ever loading them, and UnloadForOwner drops the entries that are left
 * without an owner.
 */
#include "core/resources/resource_manager.h"

#include "engine/base/type_name.h"

namespace Core {
namespace {

void RefuseDuplicates(const std::vector<std::string>& names) {
    // The views point into `names`, which outlives the set.
    std::set<std::string_view> seen;
    for (const std::string& name : names) {
        if (!seen.insert(name).second) {
            throw ResourceSystemException("Load list has duplicate: {}", name);
        }
    }
}

/// Names every asset that did not load, with why.
[[noreturn]] void FailOnLeftOvers(const std::vector<std::pair<std::string, std::exception_ptr>>& failures) {
    std::vector<std::string> names;
    std::vector<std::string> causes;
    for (const auto& [name, error] : failures) {
        names.push_back(name);
        causes.push_back(Engine::MessageOf(error));
    }
    throw ResourceSystemException("Request not loaded resources: {} ({})", fmt::join(names, ", "),
                                  fmt::join(causes, "; "));
}

} // namespace

void ResourceManager::UnloadForOwner(const ResourceOwner& owner) {
    for (auto& [name, handler] : _resourceHandlers) {
        // Does nothing for assets that this owner does not hold.
        handler.Owners.erase(owner);
    }
    // An asset held by owners A and B survives the unloading of A and goes with B. The engine is
    // asked to clean up only when some entry was dropped.
    if (std::erase_if(_resourceHandlers, [](const auto& entry) { return entry.second.Owners.empty(); }) > 0) {
        Engine::Assets::UnloadUnused();
    }
}

// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): a type_info lives for ever.
Engine::Routine ResourceManager::Preload(std::vector<std::string> names, ResourceOwner owner,
                                         const std::type_info& pointerType, Engine::Assets::Batch::LoadOne load) {
    // NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
    RefuseDuplicates(names);
    auto batch = Engine::Assets::Batch::Start(names, load);
    while (!batch->IsDone()) {
        co_yield Engine::NextFrame;
    }
    if (!batch->Failures().empty()) {
        // A copy, because the batch that holds the list is destroyed before the list is reported.
        const auto failures = batch->Failures();
        // What did load goes at once.
        batch.reset();
        // Must follow the reset, since the batch itself still holds the assets that loaded.
        Engine::Assets::UnloadUnused();
        FailOnLeftOvers(failures);
    }
    // Relies on the batch giving its assets in the order of `names`.
    for (std::size_t index = 0; index < names.size(); ++index) {
        // A name that is already held keeps its first asset and type, and merely gains the owner.
        const auto entry = _resourceHandlers.try_emplace(names[index], batch->Loaded()[index], &pointerType).first;
        entry->second.Owners.insert(owner);
    }
}

// The reference points into the map, so it must be copied before the entry can be dropped. The
// type check is what makes the caller's cast from void valid.
const Engine::Asset<void>& ResourceManager::Find(std::string_view name, const std::type_info& pointerType) const {
    if (name.empty()) {
        throw ResourceSystemException("Resource name can not be null or empty");
    }
    const auto entry = _resourceHandlers.find(name);
    if (entry == _resourceHandlers.end()) {
        throw ResourceSystemException("Can't found preloaded resource for {}", name);
    }
    // By name, since a type that is only declared has no identity across files.
    if (const std::type_info& held = *entry->second.PointerType; std::string_view(held.name()) != pointerType.name()) {
        throw Engine::InvalidOperationException("The resource {} is a {}, not a {}", name, Engine::ShortName(held),
                                                Engine::ShortName(pointerType));
    }
    return entry->second.LoadedObject;
}

} // namespace Core
