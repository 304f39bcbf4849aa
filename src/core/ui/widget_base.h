#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Core {

class UiFactory;

/// The base of every widget, screen and dialog. Views are pooled, so one instance goes through many uses, each from
/// `Init` to `Uninit`. The views inside one are its inner views, and their uses end with its own.
class WidgetBase : public Engine::Component {
public:
    virtual void Init(WidgetBase* parent, std::string_view layer, bool isDynamicCreated, UiFactory& uiFactory);
    /// Owner first: `CustomUninit` runs while the inner views are still whole.
    void Uninit();

    /// Ends an inner view's use, and returns it to its pool if it came from one.
    void RemoveInnerView(Engine::Handle<WidgetBase> view);
    const std::vector<Engine::Handle<WidgetBase>>& InnerViews() const { return _innerViews; }

    /// It has been shown, or has become the top view because another was closed.
    virtual void OnFocus() {}
    /// How the visualizer hides a view that is covered.
    virtual void SetHideActiveState(bool active);

    bool IsInited() const { return _isInited; }
    const std::string& Layer() const { return _layer; }
    /// Null for a screen or a dialog.
    WidgetBase* Parent() const { return _parent.Get(); }
    /// It came from a pool, rather than with its parent's template.
    bool IsDynamicCreated() const { return _isDynamicCreated; }
    Engine::RectTransform& GetRectTransform() const;

    /// Expires when the present use ends.
    Engine::Token UseToken() const { return _isInited ? _use.GetToken() : Engine::Token(); }

    /// Wraps a late answer (a purchase, an ad, a tween's end) so that it does nothing once the present use has ended.
    template <typename Callback>
    auto WhileInUse(Callback callback) const {
        return _use.Guard(std::move(callback));
    }

protected:
    /// Lets go of what this use holds. An override ends by calling its base's.
    virtual void CustomUninit() {}
    void OnDestroyed() override { _use.End(); }

private:
    UiFactory* _uiFactory = nullptr;
    Engine::Handle<WidgetBase> _parent;
    std::vector<Engine::Handle<WidgetBase>> _innerViews;
    std::string _layer;
    Engine::Lifetime _use;
    bool _isInited = false;
    bool _isDynamicCreated = false;

    NERILO_FIELDS(WidgetBase, Engine::Component)
};

/// A handle that reads as empty once the view's present use has ended, even if the pool hands the view out again.
template <typename View>
Engine::Handle<View> UseHandle(View& view) {
    return {&view, view.UseToken()};
}

/// What dims the screen behind a dialog.
class WidgetBackgroundFadeBase : public WidgetBase {
    NERILO_FIELDS(WidgetBackgroundFadeBase, WidgetBase)
};

} // namespace Core
