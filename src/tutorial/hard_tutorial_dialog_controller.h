#pragma once

#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"
#include "engine/base/routine.h"

#include <functional>
#include <string>
#include <vector>

namespace Definitions {
enum class TutorialSpeechPosition;
}
namespace Engine {
class Object;
}
namespace Ui {
class DialogBase;
class DialogHardTutorialFade;
class DialogHardTutorialSpeech;
class ViewBuilderManager;
} // namespace Ui

namespace Game::HardTutorials {

/// Holds what the steps of one run put on the screen, so that all of it goes however the run ends.
class HardTutorialDialogController {
public:
    explicit HardTutorialDialogController(Ui::ViewBuilderManager& viewBuilder) : _viewBuilder(viewBuilder) {}

    /// Opens the fade, hidden, so that it lies under all that the steps open.
    void Init();
    /// Puts back what is lifted through the `HardTutorialProxySwapperManager`, closes the tracked dialogs that are
    /// still open, and destroys the managed objects.
    void Uninit();

    /// Every dialog that a step opens goes through this.
    template <typename Dialog>
    Engine::Handle<Dialog> Track(Engine::Handle<Dialog> dialog) {
        _dialogs.push_back(dialog);
        return dialog;
    }

    Ui::DialogHardTutorialFade& ShowFade(bool immediate);
    void HideFade(bool immediate);
    Engine::Routine HideFadeAndWaitForCompletion(bool immediate);

    /// A speech replaces the one before it, in the same dialog.
    void ShowDialogSpeech(std::function<void()> onClick, Definitions::TutorialSpeechPosition speechPosition,
                          std::string_view speechLabelKey, bool showIconNext);
    void CloseDialogSpeech();
    /// Completes a speech that is still appearing; false if there is none.
    bool TryStopSpeechOnEmptyClick();

    /// These two throw for a key that is taken, or unknown.
    void AddManagedObject(const std::string& key, Engine::Object& object);
    void DestroyManagedObject(const std::string& key);

private:
    Ui::ViewBuilderManager& _viewBuilder;
    std::vector<Engine::Handle<Ui::DialogBase>> _dialogs;
    Engine::OrderedMap<std::string, Engine::Handle<Engine::Object>> _managedObjects;
    Engine::Handle<Ui::DialogHardTutorialFade> _dialogHardTutorialFade;
    Engine::Handle<Ui::DialogHardTutorialSpeech> _dialogHardTutorialSpeech;
    bool _fadeIsEnabled = false;
    Engine::Lifetime _lifetime;
};

} // namespace Game::HardTutorials
