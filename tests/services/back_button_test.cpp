/*
 * Posts Back key presses to a running engine and checks which open views are asked to handle them,
 * and in what order. Open puts each view into one history, the same one that the manager under
 * test is built on. Dialogs write their name into a shared list when they are asked, and
 * AskedOnBack presses the key, steps the engine and hands that list over.
 */
#include "core/ui/back_pressed_processor.h"
#include "core/ui/layers_history.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "platform/service_sheet.h"
#include "services/application_state/application_state_handler.h"
#include "services/application_state/back_button_manager.h"
#include "services/services_fixture.h"

namespace AppSystems {
namespace {

using testing::ElementsAre;

struct Dialog : Core::WidgetBase, Core::IBackPressedProcessor {
    bool NotifyBackPressed() override { return OnBack(); }

    std::function<bool()> OnBack;
};

class BackButtonTest : public Testing::ServicesTest {
protected:
    BackButtonTest() { _backButton.InitManager(); }

    template <typename View>
    View& Open(std::string_view layer) {
        auto& view = Engine::Object::Create("View").AddComponent<View>();
        _history.AddHistory({.View = &view, .ShowOptions = {.Layer = layer}});
        return view;
    }

    void OpenDialog(const std::string& name, std::string_view layer, bool takesTheKey) {
        // The name and the answer are captured by copy, because the handler runs long after this
        // call's parameters are gone.
        Open<Dialog>(layer).OnBack = [=, this] {
            _asked.push_back(name);
            return takesTheKey;
        };
    }

    std::vector<std::string> AskedOnBack() {
        Engine::Input::PostKey(Engine::Key::Back, true);
        Engine::Input::PostKey(Engine::Key::Back, false);
        _engine.Step(3);
        // The exchange also empties the list, so a second press in the same test reports only its
        // own names.
        return std::exchange(_asked, {});
    }

    Core::LayersHistory _history;
    // Must stay below _history: members are built in order of declaration, and this one is given
    // the history.
    BackButtonManager _backButton{Engine::Object::Create("State").AddComponent<ApplicationStateHandler>(), _history};
    std::vector<std::string> _asked;
};

TEST_F(BackButtonTest, AsksUrgentLayersAndNewViewsFirstUntilOneTakesTheKey) {
    OpenDialog("declining", "Error", false);
    OpenDialog("older", "Dialog", true);
    OpenDialog("newer", "Dialog", true);
    // The newest view of its layer, but it is no IBackPressedProcessor, so the key passes it by
    // and reaches "newer".
    Open<Core::WidgetBase>("Dialog");
    OpenDialog("never asked", "Tutorial", true);
    OpenDialog("below", "Screen", true);

    EXPECT_THAT(AskedOnBack(), ElementsAre("declining", "newer"));
}

TEST_F(BackButtonTest, TheStoresSheetKeepsTheKeyFromTheGame) {
    OpenDialog("shop", "Dialog", true);
    Platform::ServiceSheet::Show("StoreSheet", [this](bool) { _asked.emplace_back("sheet"); });

    // The first press reaches only the sheet's callback. The sheet is then gone, so the second one
    // reaches the dialog beneath.
    EXPECT_THAT(AskedOnBack(), ElementsAre("sheet"));
    EXPECT_THAT(AskedOnBack(), ElementsAre("shop"));
}

} // namespace
} // namespace AppSystems
