/*
 * Opens and closes dialogs through the view manager inside a test UI, and checks what is left on
 * screen, in the pool and in the show queue. The fixture registers one template, and `Show` puts a
 * `Probe` built from it on screen in a given style. Hooks stored on the probe let a test act, or
 * throw, in the middle of showing or teardown. Tests step frames or wait to move the animations
 * on, so a dialog can be caught halfway. Dialogs are pooled, so several tests look for traces that
 * one use could leave in the next.
 */
#include "core/ui/ui_exceptions.h"
#include "engine/render/camera.h"
#include "engine/ui/canvases.h"
#include "support/test_ui.h"
#include "ui/dialogs/dialog_base_disable_camera.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_support.h"
#include "view/camera/camera_controller.h"

#include <gmock/gmock.h>

namespace Ui {
namespace {

using Engine::Handle;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A dialog that counts what happens to it, and runs the test's own code in its hooks.
class Probe : public DialogBase {
public:
    using DialogBase::HandleCloseClicked;

    // Instances come back from the pool, so the count starts again with each use. `Focused` is not
    // reset, so a test has to compare it with an earlier reading.
    void BuildView() { Shown = 0; }
    void OnFocus() override { ++Focused; }

    void OnShowAnimationCompleted() override {
        ++Shown;
        // The hook is swapped for an empty one before it runs, so it fires once and may itself
        // install a new one.
        std::exchange(WhenShown, [] {})();
    }

    // Ties three things to the current use of the dialog: an event listener, a callback for the
    // next frame and a binding id. `calls` is captured by reference, so it must outlive both
    // callbacks.
    void Watch(Core::GameEvent<>& event, int& calls) {
        _subscribeAggregator->ListenGameEvent(event, [&] { ++calls; });
        _processAggregator->FireOnNextFrame([&] { ++calls; });
        _hardTutorialAggregator->Bind(this, GetTransform(), "Probe", false);
    }

    int Shown = 0;
    int Focused = 0;
    std::function<void()> WhenShown = [] {};
    std::function<void()> WhenClosed = [] {};

private:
    void CustomUninit() override {
        // Runs ahead of the base teardown, so the hook still finds the inner views alive. If it
        // throws, the base teardown is not reached.
        std::exchange(WhenClosed, [] {})();
        DialogBase::CustomUninit();
    }

    NERILO_FIELDS(Probe, DialogBase)
};
NERILO_REGISTER_COMPONENT(Probe)

class Page : public DialogBaseDisableCamera {
public:
    void BuildView() {}

    NERILO_FIELDS(Page, DialogBaseDisableCamera)
};
NERILO_REGISTER_COMPONENT(Page)

class ViewBuilding : public testing::Test {
protected:
    ViewBuilding() {
        _ui.AddContent("templates/Probe.json", R"({"RectTransform": {"size": 1000}, "Probe": {}, "HitArea": {}})");
        _views.OnDialogClosed.Subscribe([this](DialogBase&) { ++_closedEvents; });
    }

    Handle<Probe> Show(const DialogStyle& style = DialogStyles::Popup) {
        return _views.ShowDialog<Probe>("Probe", style);
    }

    /// What is switched on in a layer, bottom first.
    std::string Visible(std::string_view layer) const {
        // Each name is followed by a space, so a layer with nothing switched on gives "" and one
        // visible dialog gives "Probe ".
        std::string names;
        for (const auto& child : _ui.Layers.GetRoot(layer)->Children()) {
            names += child->IsActiveSelf() ? child->Name() + " " : "";
        }
        return names;
    }

    static float ScaleOf(const Handle<Probe>& dialog) { return dialog->GetTransform().LocalScale().x; }

    Testing::TestUi _ui;
    ViewBuilderManager& _views = _ui.Views();
    int _closedEvents = 0;
};

TEST_F(ViewBuilding, AUseEndsWithAllItHeldAndItsHandleDoesNotSeeTheNext) {
    const auto first = Show();
    const Probe* instance = first.Get();
    Core::GameEvent<> event;
    int calls = 0;
    first->Watch(event, calls);
    auto lateAnswer = first->WhileInUse([&] { ++calls; });
    // Ends the use before the next frame, so the callback queued by `Watch` must be dropped as
    // well as the listener and the wrapped answer.
    _views.CloseAllDialogs();

    const auto second = Show();
    // The pool hands out the same object again, yet the old handle reads as empty. Closing through
    // that handle must therefore leave `second` open.
    EXPECT_EQ(second, instance);
    EXPECT_FALSE(first);
    _views.CloseDialog(first);
    event.Invoke();
    lateAnswer();
    _ui.Wait(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(second);
    EXPECT_FALSE(_ui.Targets.HasBindingId("Probe"));
}

TEST_F(ViewBuilding, InnerViewsGoWithTheirOwnerAndParkedOnesAreNotOnScreen) {
    const auto owner = Show();
    const auto child = _views.CreateWidget<Probe>("Probe", owner.Get(), owner->GetTransform());
    const auto grandchild = _views.CreateWidget<Probe>("Probe", child.Get(), child->GetTransform());
    const auto removed = _views.CreateWidget<Probe>("Probe", owner.Get(), owner->GetTransform());
    // `grandchild` belongs to `child`, so `owner` may not remove it, although it sits further down
    // the same tree.
    EXPECT_THROW(owner->RemoveInnerView(grandchild), Core::UiSystemException);
    EXPECT_THAT([&] { _views.AddInnerView(owner.Get(), child); },
                ThrowsMessage<Core::UiViewInitializeException>(
                    "View owner type: Probe. \nView child type: Probe. \nCan't init inited element\n"));
    owner->RemoveInnerView(removed);
    EXPECT_FALSE(removed);

    // The owner's teardown hook runs while its inner views are still in use; they are released
    // after it.
    owner->WhenClosed = [&] { EXPECT_TRUE(grandchild); };
    _views.CloseAllDialogs();
    _ui.Step();
    EXPECT_FALSE(grandchild);
    // The owner, the child, the grandchild and the view removed earlier were in use together, so
    // four separate instances come back.
    EXPECT_EQ(_ui.Pools.GetPool("Probe").FreeItemsCount(), 4);
    EXPECT_TRUE(Engine::Canvases::Items().empty());
}

TEST_F(ViewBuilding, ATeardownMayOpenAnotherOfItsKindOrCloseItsOwnLayer) {
    Handle<Probe> successor;
    // The hook opens a new `Probe` while the old one is still being torn down. The new one must
    // survive the `CloseAllDialogs` call that is already under way.
    Show()->WhenClosed = [&] { successor = Show(); };
    _views.CloseAllDialogs();
    ASSERT_TRUE(successor);
    EXPECT_EQ(_views.TryGetViewOfType<DialogBase>(UiLayers::Dialog), successor);

    // Here the hook closes the layer again from inside the dialog's own teardown, so closing has
    // to cope with being re-entered.
    successor->WhenClosed = [&] { _views.CloseAllDialogs(); };
    _views.CloseDialog(successor);
    _ui.Wait(1);
    EXPECT_EQ(Visible(UiLayers::Dialog), "");
}

TEST_F(ViewBuilding, AFailedTeardownKeepsItsCause) {
    const auto view = Show();
    view->WhenClosed = [] { throw std::out_of_range("Lost"); };
    try {
        _views.CloseAllDialogs();
        FAIL();
    } catch (const Core::UiSystemException& error) {
        EXPECT_STREQ(error.what(), "Probe. Exception in CustomUninit");
        // The original exception is nested in the one that is caught. `std::current_exception()`
        // gives the caught one only inside the handler, so the check has to stay here.
        EXPECT_EQ(Engine::TypeNameOf(Engine::InnerOf(std::current_exception())), "std.out_of_range");
    }
}

TEST_F(ViewBuilding, AWrongOrBrokenTemplateIsNamedAndShowsNothing) {
    _ui.AddContent("templates/Bare.json", R"({"RectTransform": {}})");
    // "Bare" has a RectTransform but no `Probe` component. In both cases the message must contain
    // the template name, and no half-built view may stay on the layer.
    for (const char* name : {"Bare", "FadeDense"}) {
        EXPECT_THAT([&] { _views.ShowDialog<Probe>(name, DialogStyles::Popup); },
                    ThrowsMessage<Core::UiSystemException>(HasSubstr(name)));
    }
    EXPECT_FALSE(_views.GetTopView(UiLayers::Dialog));
}

TEST_F(ViewBuilding, TheBlockerAndTheFadesFollowTheTopmostDialog) {
    Show(DialogStyles::LowerSheet);
    const auto popup = Show();
    // The popup is in the Dialog layer and the sheet in DialogOverScreen1. The blocker and the
    // fade stand beneath the popup, which is the topmost of the two.
    EXPECT_EQ(Visible(UiLayers::Dialog), "InputBlocker FadeDefault Probe ");
    EXPECT_EQ(Visible(UiLayers::DialogOverScreen1), "Probe ");

    const auto fullscreen = Show(DialogStyles::Fullscreen3D);
    // A single "Probe " is left in the layer: the fullscreen dialog hides the popup, the fade and
    // the sheet in the other layer. Closing it brings them back and focuses the popup once more.
    EXPECT_EQ(Visible(UiLayers::Dialog), "InputBlocker Probe ");
    EXPECT_EQ(Visible(UiLayers::DialogOverScreen1), "");

    const int focused = popup->Focused;
    _views.CloseDialog(fullscreen);
    _ui.Step();
    EXPECT_EQ(Visible(UiLayers::Dialog), "InputBlocker FadeDefault Probe ");
    EXPECT_EQ(Visible(UiLayers::DialogOverScreen1), "Probe ");
    EXPECT_EQ(popup->Focused, focused + 1);

    _views.CloseAllInLayer(UiLayers::Dialog);
    Show(DialogStyles::Error);
    _ui.Step();
    EXPECT_EQ(Visible(UiLayers::Error), "InputBlocker FadeDefault Probe ");
    EXPECT_EQ(Engine::RectTransform::Of(*_ui.Canvas.Find("FadeDefault")).ScreenRect(),
              Engine::RectTransform::Of(_ui.Canvas).ScreenRect());
    // A dialog in the Error layer is meant to outlast this call.
    _views.CloseAllDialogsAndScreens();
    EXPECT_TRUE(_views.GetTopView(UiLayers::Error));
}

TEST_F(ViewBuilding, AClickBesideThemClosesOnlyTheNewestPopup) {
    const auto older = Show();
    const auto newer = Show();
    const auto sheet = Show(DialogStyles::LowerSheet);
    _ui.Wait(1);
    // The point is in a corner, beside the dialogs, so the topmost object there is the blocker.
    // The sheet was opened last but is in another layer, and the click goes to the newer popup.
    Engine::Canvases::TopmostAt({5, 5})->GetComponent<Core::InputBlocker>().OnClick.Invoke();
    _ui.Wait(1);
    EXPECT_FALSE(newer);
    EXPECT_TRUE(older && sheet);
}

TEST_F(ViewBuilding, ViewsBeforeOneOfAnExactTypeCanBeClosed) {
    const auto fade = Core::ViewDescription::Of<Core::WidgetBase>("FadeGradient");
    const auto older = Show();
    const Core::WidgetBase& middle = _ui.Factory.CreateDialog(fade, Options::Popup, {});
    const auto newer = Show();
    // The type must match exactly. A `Probe` derives from `DialogBase` but is not one by exact
    // type, so nothing is found and `older` and `middle` stay open. The next call finds the fade,
    // returns it and leaves what lies below it alone.
    EXPECT_FALSE(_ui.Factory.CloseAll<DialogBase>(UiLayers::Dialog, Core::Direction::FromTop));
    EXPECT_EQ(_ui.Factory.CloseAll<Core::WidgetBackgroundFadeBase>(UiLayers::Dialog, Core::Direction::FromTop).Get(),
              &middle);
    EXPECT_TRUE(older);
    EXPECT_FALSE(newer);
}

TEST_F(ViewBuilding, ALayerIsClosedWithAViewInItThatIsNoDialogAndTheQueueGoesOn) {
    const auto growing = Show();
    const Handle<Core::WidgetBase> stranger =
        &_ui.Factory.CreateDialog(Core::ViewDescription::Of<Core::WidgetBase>("FadeGradient"), Options::Popup, {});
    const auto queued = Show();
    EXPECT_NO_THROW(_views.CloseAllInLayer(UiLayers::Dialog));
    EXPECT_FALSE(growing || queued);
    // The plain widget is torn down along with the dialogs around it, although it is no dialog
    // itself.
    EXPECT_FALSE(stranger->IsInited());
    EXPECT_FALSE(_views.GetTopView(UiLayers::Dialog));

    const auto next = Show();
    _ui.Wait(1);
    EXPECT_EQ(next->Shown, 1);
    // Closing a whole layer raises no `OnDialogClosed`, unlike closing a single dialog.
    EXPECT_EQ(_closedEvents, 0);
}

TEST_F(ViewBuilding, DialogsAppearOneAfterAnother) {
    const auto popup = Show();
    const auto sheet = Show(DialogStyles::LowerSheet);
    _ui.Step();
    EXPECT_TRUE(_ui.Sound.Ui().CheckSoundIsPlaying("Click_Open"));
    _ui.Step(11);
    // Twelve frames in, the popup is still growing while the sheet waits at its hidden position.
    // The sheet starts to move after the popup has finished.
    EXPECT_THAT(ScaleOf(popup), testing::AllOf(testing::Gt(0.5), testing::Lt(1)));
    EXPECT_FLOAT_EQ(sheet->GetRectTransform().AnchoredPosition().y, -1100);
    _ui.Wait(0.5);
    EXPECT_EQ(ScaleOf(popup), 1);
    EXPECT_EQ(sheet->GetRectTransform().AnchoredPosition().y, 0);
    EXPECT_EQ(popup->Shown + sheet->Shown, 2);
}

TEST_F(ViewBuilding, ADialogWithoutAnimationForcesTheQueueWhichDoesNotReplay) {
    const auto forced = Show();
    Show(DialogStyles::Tutorial);
    // The tutorial style has no animation, so the popup still growing beneath it jumps to full
    // size at once. Its completion hook is skipped, which is why `Shown` stays 0 further down.
    EXPECT_EQ(ScaleOf(forced), 1);
    const auto later = Show();
    later->Mute = true;
    bool heard = false;
    // Sounds are polled in each frame, because a short one could start and end between two checks.
    for (int frame = 0; frame < 21; ++frame) {
        _ui.Step();
        heard = heard || _ui.Sound.Ui().CheckSoundIsPlaying("Click_Open") ||
                _ui.Sound.Ui().CheckSoundIsPlaying("Click_Close");
    }
    EXPECT_EQ(forced->Shown, 0);
    EXPECT_EQ(later->Shown, 1);
    EXPECT_FALSE(heard);
}

TEST_F(ViewBuilding, ClosingTwiceOrWhileQueuedClosesOnceAndHoldsNobodyUp) {
    const auto growing = Show();
    const auto queued = Show();
    const auto last = Show();
    _ui.Step(2);
    // After two frames `growing` is in the middle of its animation and `queued` has not begun.
    // Each is closed twice, yet two events are expected, not four.
    for (const auto& dialog : {growing, growing, queued, queued}) {
        _views.CloseDialog(dialog);
    }
    _ui.Wait(0.35);
    EXPECT_EQ(_closedEvents, 2);
    EXPECT_EQ(last->Shown, 1);
}

TEST_F(ViewBuilding, AHideCutShortByItsLayerLeavesTheNextUseAlone) {
    const auto first = Show();
    _ui.Wait(0.5);
    first->HandleCloseClicked();
    // Three frames into the hide animation the layer is closed. If the rest of that animation
    // lived on, it would shrink or close the next dialog to use the instance.
    _ui.Step(3);
    _views.CloseAllDialogs();

    const auto second = Show(DialogStyles::Tutorial);
    _ui.Wait(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(ScaleOf(second), 1);
    EXPECT_EQ(_closedEvents, 0);
    EXPECT_TRUE(second->NotifyBackPressed());
    _ui.Step();
    EXPECT_EQ(_closedEvents, 1);
}

TEST_F(ViewBuilding, TheSceneIsUndrawnOnlyWhileAPageCoversIt) {
    _ui.AddContent("templates/Page.json", R"({"RectTransform": {}, "Page": {}})");
    auto& camera = Engine::Object::Create("Camera").AddComponent<Engine::Camera>();
    auto& controller = camera.GetObject().AddComponent<Game::FeaturesView::CameraController>();
    UiManager canvases;
    _ui.Bind(canvases);
    controller.Init(camera);
    _ui.Bind(controller);
    // An empty culling mask means that the camera draws nothing.
    const auto drawn = [&] { return camera.CullingMask() != Engine::LayerMask(); };

    for (const bool withLayer : {false, true}) {
        const auto page = _views.ShowDialog<Page>("Page", DialogStyles::Popup);
        // The scene stays drawn while the page is still appearing, and goes once the page is fully
        // shown. Both ways of closing must bring it back at once, without a frame in between.
        EXPECT_TRUE(drawn());
        _ui.Wait(1);
        EXPECT_FALSE(drawn());
        if (withLayer) {
            _views.CloseAllDialogs();
        } else {
            page->NotifyBackPressed();
        }
        EXPECT_TRUE(drawn());
    }
}

TEST_F(ViewBuilding, TheQueueGoesOnAfterAnError) {
    Show()->WhenShown = [] { throw Engine::Exception("broken"); };
    const auto next = Show();
    _ui.Wait(1);
    // The exception from the hook is collected by the test UI rather than thrown out of `Wait`,
    // and the next dialog is still shown.
    EXPECT_THAT(_ui.TakeExceptions(), testing::ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(next->Shown, 1);
}

} // namespace
} // namespace Ui
