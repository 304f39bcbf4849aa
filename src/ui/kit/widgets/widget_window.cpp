/*
 * Hangs the window where the content was, moves the content inside it and fits one to the other by
 * the wrap mode. On the way it notes the content's parent and the window's own size, and the
 * uninit puts both back, so that the frame can serve again. The config is stored first because the
 * later steps read it.
 */
#include "ui/kit/widgets/widget_window.h"

#include "engine/animation/tween.h"
#include "engine/ui/layout/layout.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/buttons/widget_part_text.h"

namespace Ui {
namespace {

constexpr Engine::Vector2 CloseButtonSize{150};

} // namespace

NERILO_REGISTER_COMPONENT(WidgetWindow)

void WidgetWindow::BuildView(Engine::Handle<Engine::RectTransform> target, const WindowConfig& config) {
    _config = config;
    _wrapTarget = std::move(target);
    AddCloseButton();
    Wrap();
    BuildHeader();
}

void WidgetWindow::CustomUninit() {
    if (_wrapTarget && _wrapParent) {
        _wrapTarget->GetObject().SetParent(_wrapParent.Get(), false);
    }
    _wrapTarget = nullptr;
    _wrapParent = nullptr;
    // The exchange empties the field, so the size is put back once for each build. The anchors go
    // first: a size delta counts from them, and fullscreen stretches them.
    if (const auto size = std::exchange(_sizeToRestore, std::nullopt)) {
        GetRectTransform().SetAnchors(Engine::Vector2(0.5f), Engine::Vector2(0.5f));
        GetRectTransform().SetSizeDelta(*size);
    }
    Engine::Tweens::Kill(this);
    WidgetGameBase::CustomUninit();
}

void WidgetWindow::AddCloseButton() {
    if (_config.CloseClick) {
        _viewBuilder->CreateButton(this, *_pivotButtonClose,
                                   ButtonConfig::CreateNoBackground()
                                       .SetImage("Button_Close")
                                       .SetSize(CloseButtonSize)
                                       .SetActiveClick(_config.CloseClick));
    }
}

void WidgetWindow::Wrap() {
    Engine::RectTransform& window = GetRectTransform();
    Engine::RectTransform& target = *_wrapTarget;
    _sizeToRestore = window.SizeDelta();
    // Read before the content moves; afterwards its parent would be the inner container.
    _wrapParent = target.GetObject().Parent();
    GetObject().SetParent(_wrapParent.Get(), false);
    window.SetLocalPosition(_config.LocalPos);
    target.GetObject().SetParent(&_containerInner->GetObject(), false);
    // The sizes compared below must be the laid out ones.
    Engine::Layout::RebuildNow(target);
    target.SetLocalPosition(Engine::Vector3(0));

    // Content 500 high in an inner container of 400 gives 100: the window grows by that much, or
    // the content loses it. A negative excess works the other way.
    const Engine::Vector2 excess = target.Size() - _containerInner->Size();
    switch (_config.WrapMode) {
    case WindowWrapMode::Outside:
        window.SetSizeDelta(window.SizeDelta() + excess);
        return;
    case WindowWrapMode::Inside:
        target.SetSizeDelta(target.SizeDelta() - excess);
        return;
    case WindowWrapMode::Fullscreen:
        window.Stretch();
        target.Stretch();
        return;
    }
    throw Engine::ArgumentException("WrapMode");
}

void WidgetWindow::BuildHeader() {
    // The header's text is still built when the header is hidden.
    const bool shown = _config.Flags != WindowFlags::HideHeader;
    _containerHeaderImage->SetActive(shown);
    _containerHeader->SetActive(shown);
    if (!_config.Label.empty()) {
        _viewBuilder->CreatePartTextHeader(
            this, _containerHeader->GetTransform(),
            _config.LocalizeLabel ? Localization->GetLabel(_config.Label) : _config.Label, Engine::FontStyle::Normal);
    }
}

} // namespace Ui
