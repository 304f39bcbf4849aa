#pragma once

#include "engine/assets/data_node.h"
#include "engine/base/routine.h"

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

/// A kind of content that is loaded by name: it has `static std::shared_ptr<T> Load(const std::string& name)`.
template <typename T>
using Asset = std::shared_ptr<const T>;

/// The baked content: a folder for each kind, a file for each name.
namespace Assets {

/// The folders that hold content; the first that has a file gives it.
void SetRoots(std::vector<std::filesystem::path> roots);

bool Exists(std::string_view kind, std::string_view fileName);
/// Throws a `ContentException` when there is no such file.
std::filesystem::path Locate(std::string_view kind, std::string_view fileName);
std::string ReadFile(std::string_view kind, std::string_view fileName);
/// Reads KIND/NAME.json.
DataNode ReadData(std::string_view kind, std::string_view name);

using Loader = Asset<void> (*)(const std::string& name);
Asset<void> LoadCached(std::type_index type, const std::string& name, Loader loader);

/// Loads an asset, or gives the one loaded before.
template <typename T>
Asset<T> Load(std::string_view name) {
    const Loader loader = [](const std::string& key) -> Asset<void> { return T::Load(key); };
    return std::static_pointer_cast<const T>(LoadCached(typeid(T), std::string(name), loader));
}

/// Frees the assets that nobody holds.
void UnloadUnused();

enum class LoadingPriority { Low, BelowNormal, Normal, High };

/// How much of each frame the batches take.
void SetLoadingPriority(LoadingPriority priority);
LoadingPriority GetLoadingPriority();

/// Assets of one kind that load over the next frames. They stay loaded while the batch is held.
class Batch : public AsyncOperation {
public:
    using LoadOne = Asset<void> (*)(std::string_view name);
    static std::shared_ptr<Batch> Start(std::vector<std::string> names, LoadOne load);

    bool IsDone() const override { return _assets.size() == _names.size(); }
    const std::vector<std::string>& Names() const { return _names; }
    /// In the order of `Names`, each of the kind asked for; empty where that one failed.
    const std::vector<Asset<void>>& Loaded() const { return _assets; }
    /// The error of each name that could not be loaded, in the order of `Names`. One failure does not stop the
    /// others, so that all of them can be told at once.
    const std::vector<std::pair<std::string, std::exception_ptr>>& Failures() const { return _failures; }

private:
    static Routine Fill(std::weak_ptr<Batch> weakBatch, LoadOne load);

    std::vector<std::string> _names;
    std::vector<Asset<void>> _assets;
    std::vector<std::pair<std::string, std::exception_ptr>> _failures;
};

void Reset();

} // namespace Assets
} // namespace Engine
