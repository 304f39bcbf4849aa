#pragma once

#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"

#include <string>
#include <vector>

namespace Engine {
class Object;
}
namespace Ui {
class DialogBase;
class ViewBuilderManager;
} // namespace Ui

namespace Game::HardTutorials {

/// Holds what the steps of one run put on the screen, so that all of it goes however the run ends.
class HardTutorialDialogController {
public:
    explicit HardTutorialDialogController(Ui::ViewBuilderManager& viewBuilder) : _viewBuilder(viewBuilder) {}

    /// Puts back what is lifted through the `HardTutorialProxySwapperManager`, closes the tracked dialogs that are
    /// still open, and destroys the managed objects.
    void Uninit();

    /// Every dialog that a step opens goes through this.
    template <typename Dialog>
    Engine::Handle<Dialog> Track(Engine::Handle<Dialog> dialog) {
        _dialogs.push_back(dialog);
        return dialog;
    }

    /// These two throw for a key that is taken, or unknown.
    void AddManagedObject(const std::string& key, Engine::Object& object);
    void DestroyManagedObject(const std::string& key);

private:
    Ui::ViewBuilderManager& _viewBuilder;
    std::vector<Engine::Handle<Ui::DialogBase>> _dialogs;
    Engine::OrderedMap<std::string, Engine::Handle<Engine::Object>> _managedObjects;
};

} // namespace Game::HardTutorials
