/*
 * Loads and unloads scenes, remembers which names are loaded and which one is active, and searches
 * the object tree. The objects themselves are owned by SceneGraph::Roots; Loaded and Active hold
 * names only, so a load, unload or reset has to change both sides. The asynchronous calls run the
 * same Load and Unload inside a routine, which reports back through a shared SceneOperation.
 */
#include "engine/scene/scenes.h"

#include "engine/base/routine_runner.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/template.h"
#include "engine/system/memory.h"

namespace Engine::Scenes {
namespace {

// Where root objects go while no scene is loaded.
constexpr const char* Untitled = "Untitled";

std::vector<std::string> Loaded;
std::string Active = Untitled;

template <typename Predicate>
void DestroyRoots(Predicate isDoomed) {
    for (Object* root : Roots()) {
        // Roots() returned a copied list, so the parent is checked here: an object that has been
        // given a parent since then is spared.
        if (root->Parent() == nullptr && isDoomed(SceneGraph::SceneOf(*root))) {
            DestroyImmediate(*root);
        }
    }
}

void Unload(const std::string& name) {
    // This drops every entry of that name, so a scene loaded twice is unloaded as one: {"A", "B",
    // "A"} without "A" leaves only "B".
    if (std::erase(Loaded, name) == 0) {
        throw InvalidOperationException("The scene \"{}\" is not loaded", name);
    }
    if (Active == name) {
        Active = Loaded.empty() ? Untitled : Loaded.front();
    }
    DestroyRoots([&name](const std::string& scene) { return scene == name; });
}

Routine Perform(std::shared_ptr<SceneOperation> operation, std::function<void()> work) {
    co_yield NextFrame;
    // The exception is kept for whoever holds the operation. Done is set after a failure too, so a
    // waiting caller has to look at Error as well.
    try {
        work();
    } catch (...) {
        operation->Error = std::current_exception();
    }
    operation->Done = true;
}

std::shared_ptr<SceneOperation> StartOperation(std::function<void()> work) {
    auto operation = std::make_shared<SceneOperation>();
    RoutineRunner::Start(Token::Forever(), Perform(operation, std::move(work)));
    return operation;
}

template <typename Predicate>
Object* FindActive(const std::vector<std::unique_ptr<Object>>& objects, const Predicate& matches) {
    for (const auto& object : objects) {
        if (object->IsActiveSelf()) {
            // Depth first, with an object tested before its children. An inactive object hides its
            // whole branch, even children that are switched on themselves.
            if (Object* found = matches(*object) ? object.get() : FindActive(object->Children(), matches)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

void Load(const std::string& name, LoadSceneMode mode) {
    // Built before anything is destroyed, so that a bad file leaves the old scene standing.
    auto objects = Template::FromData(name, Assets::ReadData("scenes", name))->Build();
    if (mode == LoadSceneMode::Single) {
        // An empty scene name marks the roots set aside by KeepAcrossLoads; the others go,
        // whichever scene they belong to.
        DestroyRoots([](const std::string& scene) { return !scene.empty(); });
        Loaded.clear();
        Active = name;
    }
    Loaded.push_back(name);
    Template::PlaceAsScene(std::move(objects), name);
    Memory::ReturnFreedSoon();
}

std::shared_ptr<SceneOperation> LoadAsync(std::string name, LoadSceneMode mode) {
    return StartOperation([name = std::move(name), mode] { Load(name, mode); });
}

std::shared_ptr<SceneOperation> UnloadAsync(std::string name) {
    return StartOperation([name = std::move(name)] { Unload(name); });
}

bool IsLoaded(std::string_view name) {
    return std::ranges::find(Loaded, name) != Loaded.end();
}

const std::string& ActiveScene() {
    return Active;
}

void SetActiveScene(const std::string& name) {
    if (!IsLoaded(name)) {
        throw InvalidOperationException("The scene \"{}\" is not loaded", name);
    }
    Active = name;
}

void KeepAcrossLoads(Object& object) {
    // The root loses its former scene's name, so unloading that scene spares it too.
    SceneGraph::MoveToScene(object.Root(), "");
}

std::vector<Object*> Roots() {
    std::vector<Object*> roots;
    roots.reserve(SceneGraph::Roots.size());
    for (const auto& root : SceneGraph::Roots) {
        roots.push_back(root.get());
    }
    return roots;
}

Object* FindByName(std::string_view name) {
    return FindActive(SceneGraph::Roots, [name](const Object& object) { return object.Name() == name; });
}

Object* FindByTag(std::string_view tag) {
    return FindActive(SceneGraph::Roots, [tag](const Object& object) { return object.Tag() == tag; });
}

void Reset() {
    SceneGraph::Reset();
    Loaded.clear();
    Active = Untitled;
}

} // namespace Engine::Scenes
