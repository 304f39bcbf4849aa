/*
 * Finds content files under the roots and keeps loaded assets in a cache by type and name.
 * `LoadCached` runs a loader on the first request and shares the result afterwards. A `Batch`
 * spreads its loads over frames through a routine that fills it in the order of its names. The
 * roots must be set before anything can be found.
 */
#include "engine/assets/assets.h"

#include "engine/base/files.h"
#include "engine/base/routine_runner.h"

#include <map>
#include <set>

namespace Engine::Assets {
namespace {

// A count, not a time budget, so that loading takes the same number of frames on every machine.
constexpr std::array AssetsPerFrame{2, 4, 10, 50};
// Its value is the index into `AssetsPerFrame`: `Normal` is 2, which gives 10 assets a frame.
LoadingPriority Priority = LoadingPriority::Normal;

std::vector<std::filesystem::path> Roots;
// An entry is empty while its asset is being loaded.
std::map<std::pair<std::type_index, std::string>, Asset<void>> Cache;

std::optional<std::filesystem::path> TryLocate(std::string_view kind, std::string_view fileName) {
    // Names can come from a saved profile, and must not lead out of the content.
    if (fileName.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    for (const auto& root : Roots) {
        std::error_code unreadable;
        // With an error code, a root that cannot be read counts as lacking the file instead of
        // throwing.
        if (auto file = root / kind / fileName; is_regular_file(file, unreadable)) {
            return file;
        }
    }
    return std::nullopt;
}

} // namespace

void SetRoots(std::vector<std::filesystem::path> roots) {
    Roots = std::move(roots);
}

bool Exists(std::string_view kind, std::string_view fileName) {
    return TryLocate(kind, fileName).has_value();
}

std::filesystem::path Locate(std::string_view kind, std::string_view fileName) {
    auto file = TryLocate(kind, fileName);
    if (!file) {
        throw ContentException("{}/{}: there is no such file", kind, fileName);
    }
    return *std::move(file);
}

std::string ReadFile(std::string_view kind, std::string_view fileName) {
    return Files::Read(Locate(kind, fileName));
}

DataNode ReadData(std::string_view kind, std::string_view name) {
    const std::string fileName = fmt::format("{}.json", name);
    return DataNode::Parse(ReadFile(kind, fileName), fmt::format("{}/{}", kind, fileName));
}

Asset<void> LoadCached(std::type_index type, const std::string& name, Loader loader) {
    // The empty entry goes in before the loader runs. If A loads B and B asks for A, the second
    // request finds that entry empty and throws instead of recursing without end. Map iterators
    // stay valid while nested loads add entries.
    const auto [entry, isNew] = Cache.try_emplace({type, name});
    if (isNew) {
        try {
            entry->second = loader(name);
        } catch (...) {
            // Lets a later request try again instead of reporting a cycle.
            Cache.erase(entry);
            throw;
        }
    } else if (!entry->second) {
        throw ContentException("\"{}\" needs itself in order to load", name);
    }
    return entry->second;
}

// A count of 1 is the cache's own reference. An entry still being loaded counts 0 and stays, as
// `LoadCached` holds an iterator to it.
void UnloadUnused() {
    // Freeing one asset can leave another unused.
    while (std::erase_if(Cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

LoadingPriority GetLoadingPriority() {
    return Priority;
}

void SetLoadingPriority(LoadingPriority priority) {
    Priority = priority;
}

std::shared_ptr<Batch> Batch::Start(std::vector<std::string> names, LoadOne load) {
    auto batch = std::make_shared<Batch>();
    batch->_names = std::move(names);
    RoutineRunner::Start(Token::Forever(), Fill(batch, load));
    return batch;
}

// Holds the batch only within a round, not across the yield, so dropping the batch stops its
// loading.
Routine Batch::Fill(std::weak_ptr<Batch> weakBatch, LoadOne load) {
    for (int count = 1;; ++count) {
        if (const auto batch = weakBatch.lock(); batch && !batch->IsDone()) {
            // Each attempt adds one entry, empty on failure, so the size is also the index of the
            // next name. `IsDone` relies on this too.
            const std::string& name = batch->_names[batch->_assets.size()];
            try {
                batch->_assets.push_back(load(name));
            } catch (...) {
                batch->_failures.emplace_back(name, std::current_exception());
                batch->_assets.emplace_back();
            }
        } else {
            co_return;
        }
        // Read anew each time, so a changed priority affects running batches. Each batch counts
        // for itself.
        if (count % AssetsPerFrame.at(static_cast<std::size_t>(Priority)) == 0) {
            co_yield NextFrame;
        }
    }
}

void Reset() {
    Cache.clear();
    Roots.clear();
    Priority = LoadingPriority::Normal;
}

} // namespace Engine::Assets
