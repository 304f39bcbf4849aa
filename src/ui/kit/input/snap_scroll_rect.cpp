/*
 * Finds the child nearest the viewport's middle on each frame and reports when it changes. Once
 * the view is unlocked, not dragged and slow enough, it eases the content towards that child.
 */
#include "ui/kit/input/snap_scroll_rect.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"

namespace Ui {

using namespace Engine;

NERILO_REGISTER_COMPONENT(SnapScrollRect)

float SnapScrollRect::GetNormalizedPositionForElement(int index) const {
    // With a viewport 400 wide, content 1000 wide and an element at x 500, PositionFor gives -300
    // and this returns 0.3.
    return -PositionFor(index).x / Content().Size().x;
}

void SnapScrollRect::OnFrame() {
    const int nearest = NearestElementIndex();
    // Stands before the early return, so listeners also hear of changes during a drag or while the
    // snap is locked.
    if (std::exchange(_currentElementIndex, nearest) != nearest) {
        OnCurrentElementChanged.Invoke(nearest);
    }
    if (_snapIsLocked || IsDragged() || length(Velocity()) >= _velocityThreshold) {
        return;
    }
    StopMovement();
    RectTransform& content = Content();
    // With no children the nearest index is 0, which fails this test, so PositionFor is not asked
    // for a child that does not exist.
    const Vector2 target = nearest < content.GetObject().ChildCount() ? PositionFor(nearest) : Vector2(0);
    // At speed 10 and a frame of 0.02 s this covers a fifth of the distance left, so the content
    // slows as it arrives.
    content.SetAnchoredPosition(Lerp(content.AnchoredPosition(), target, Time::DeltaTime() * _snapSpeed));
}

int SnapScrollRect::NearestElementIndex() const {
    const auto& elements = Content().GetObject().Children();
    const auto away = [middle = Viewport().Position()](const auto& element) {
        return distance(element->GetTransform().Position(), middle);
    };
    return static_cast<int>(std::ranges::min_element(elements, {}, away) - elements.begin());
}

Vector2 SnapScrollRect::PositionFor(int index) const {
    const Vector2 element = RectTransform::Of(Content().GetObject().Child(index)).AnchoredPosition();
    return Vector2(Viewport().Size().x / 2, 0) - element;
}

} // namespace Ui
