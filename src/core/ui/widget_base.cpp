/*
 * Starts and ends each use of a view. Init ties the view into its parent's list and marks it
 * inited; Uninit undoes this from the owner inwards, so that the same instance can be inited
 * again.
 */
#include "core/ui/widget_base.h"

#include "core/ui/ui_exceptions.h"
#include "core/ui/ui_factory.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Core {

using Engine::ShortName;

NERILO_REGISTER_COMPONENT(WidgetBackgroundFadeBase)

void WidgetBase::Init(WidgetBase* parent, std::string_view layer, bool isDynamicCreated, UiFactory& uiFactory) {
    if (_isInited) {
        throw UiViewInitializeException(parent, this, "Can't init inited element");
    }
    _parent = parent;
    _layer = layer;
    _uiFactory = &uiFactory;
    _isDynamicCreated = isDynamicCreated;
    _isInited = true;
    if (parent != nullptr) {
        parent->_innerViews.emplace_back(this);
    }
}

void WidgetBase::Uninit() {
    if (!_isInited) {
        throw UiViewInitializeException(Parent(), this, "Can't uninit uninited element");
    }
    // This goes first: if it throws, the view is still inited and still linked to its parent and
    // inner views.
    try {
        CustomUninit();
    } catch (const std::exception&) {
        throw UiSystemException("{}. Exception in CustomUninit", ShortName(typeid(*this)));
    }
    // Each takes itself off the list, and may take its siblings with it.
    while (!_innerViews.empty()) {
        if (const auto inner = _innerViews.front()) {
            inner->Uninit();
        } else {
            // A view that is gone can't take itself off the list, so its empty handle is erased
            // here; otherwise the loop would not end.
            _innerViews.erase(_innerViews.begin());
        }
    }
    if (const auto parent = std::exchange(_parent, nullptr)) {
        std::erase(parent->_innerViews, this);
    }
    _isInited = false;
    // Callbacks wrapped during this use are tied to the old lifetime, so it is renewed before the
    // next Init.
    _use.Renew();
}

void WidgetBase::RemoveInnerView(Engine::Handle<WidgetBase> view) {
    if (!view) {
        throw UiSystemException("Removed view can not be null. Owner viewType: {}", ShortName(typeid(*this)));
    }
    WidgetBase& inner = *view;
    if (inner.Parent() != this) {
        throw UiSystemException("View owner: {}. View removed: {} out of innerView list", ShortName(typeid(*this)),
                                ShortName(typeid(inner)));
    }
    inner._uiFactory->DisposeView(inner);
}

void WidgetBase::SetHideActiveState(bool active) {
    GetObject().SetActive(active);
}

Engine::RectTransform& WidgetBase::GetRectTransform() const {
    return Engine::RectTransform::Of(GetObject());
}

} // namespace Core
