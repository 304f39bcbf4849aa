#include "tutorial/hard_tutorial_rect_transform_proxy_swapper.h"

#include "engine/scene/object.h"
#include "engine/ui/layout/layout_element.h"

namespace Game::HardTutorials {
namespace {

using Engine::RectTransform;

/// Puts `rect` among the siblings of `model`, just before it and in the same place.
void TakePlaceOf(RectTransform& rect, const RectTransform& model) {
    rect.GetObject().SetParent(model.GetObject().Parent(), false);
    rect.GetObject().SetSiblingIndex(model.GetObject().SiblingIndex());
    rect.SetPivot(model.Pivot());
    rect.SetAnchors(model.AnchorMin(), model.AnchorMax());
    // Setting the size would also fix it, for an element that leaves it to its layout.
    if (rect.SizeDelta() != model.SizeDelta()) {
        rect.SetSizeDelta(model.SizeDelta());
    }
    rect.SetAnchoredPosition(model.AnchoredPosition());
}

} // namespace

HardTutorialRectTransformProxySwapper::HardTutorialRectTransformProxySwapper(RectTransform& targetRect,
                                                                             Engine::Object& newParent)
    : _targetRect(&targetRect), _newParent(&newParent) {}

void HardTutorialRectTransformProxySwapper::SwapToNewParent() {
    RectTransform& target = *_targetRect;
    Engine::Object& proxy = Engine::Object::Create<RectTransform>(target.GetObject().Name());
    _proxyRect = &RectTransform::Of(proxy);
    TakePlaceOf(*_proxyRect, target);
    proxy.AddComponent<Engine::LayoutElement>().SetPreferredSize(target.Size());
    // An element that its layout ignores must not leave a gap in it.
    proxy.SetActive(target.Parts().Element == nullptr || !target.Parts().Element->IsIgnored());

    _initialScale = target.LocalScale();
    // One that stretches with its parent would take on the size of the new one.
    if (target.AnchorMin() != target.AnchorMax()) {
        const Engine::Vector2 size = target.Size();
        target.SetAnchors(target.Pivot(), target.Pivot());
        target.SetSizeDelta(size);
    }
    target.GetObject().SetParent(&*_newParent);
    target.GetObject().SetAsLastSibling();
    UpdateTargetRectPos();
}

void HardTutorialRectTransformProxySwapper::SwapBack() {
    const Engine::Handle<RectTransform> proxy = std::exchange(_proxyRect, nullptr);
    if (!proxy) {
        return;
    }
    if (_targetRect && _newParent == _targetRect->GetObject().Parent()) {
        TakePlaceOf(*_targetRect, *proxy);
        _targetRect->SetLocalScale(_initialScale);
    }
    Engine::DestroyImmediate(proxy->GetObject());
}

void HardTutorialRectTransformProxySwapper::UpdateTargetRectPos() const {
    if (_targetRect && _proxyRect) {
        _targetRect->SetPosition(_proxyRect->Position());
    }
}

} // namespace Game::HardTutorials
