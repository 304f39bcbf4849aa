/*
 * Queues the layouts that need redoing and rebuilds each from its topmost rectangle. `Request`
 * climbs to that root, `Flush` works through the queue, and `Rebuild` settles one axis from the
 * root down before starting the other. The length functions decide what a rectangle asks for, and
 * the layout groups call them while they arrange.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace Engine {
namespace {

// Handles, since a rectangle may be gone by the time `Flush` reaches it.
std::vector<Handle<RectTransform>> Queue;

RectTransform& RootOf(RectTransform& rect) {
    RectTransform* parent = rect.ParentRect();
    // An ignored rectangle starts a layout of its own, even below a group.
    const bool arranged = parent != nullptr && parent->Parts().Arranger != nullptr && !Layout::IsIgnored(rect);
    return arranged ? RootOf(*parent) : rect;
}

bool IsFitted(const RectTransform& rect, int axis) {
    return rect.Parts().Fitter != nullptr && rect.Parts().Fitter->Fits(axis);
}

/// 0 when it has none.
float FixedLength(const RectTransform& rect, int axis) {
    const LayoutElement* element = rect.Parts().Element;
    if (element != nullptr && element->PreferredSize()[axis] > 0) {
        return element->PreferredSize()[axis];
    }
    // A fitter cancels the rectangle's own size on its axis, but not a preferred size from the
    // element above.
    return IsFitted(rect, axis) ? 0 : rect.OwnSize()[axis];
}

float ContentLength(const UiParts& parts, int axis) {
    // The group comes first: a panel with both an image and a row is measured by the row.
    if (parts.Arranger != nullptr) {
        return parts.Arranger->PreferredLength(axis);
    }
    return parts.Visual != nullptr ? parts.Visual->PreferredLength(axis) : 0;
}

void ArrangeDownwards(const RectTransform& rect, int axis) {
    if (const LayoutGroup* group = rect.Parts().Arranger) {
        const auto children = group->ArrangedChildren();
        // Parents before children, since a group divides the length that it has just been given.
        group->Arrange(children, axis);
        for (const RectTransform* child : children) {
            ArrangeDownwards(*child, axis);
        }
    }
}

} // namespace

void Layout::Request(RectTransform& rect) {
    RectTransform& root = RootOf(rect);
    const bool hasWork = root.Parts().Arranger != nullptr || root.Parts().Fitter != nullptr;
    if (hasWork && !std::exchange(root._layoutQueued, true)) {
        Queue.emplace_back(&root);
    }
}

void Layout::Flush() {
    // By index, since a layout that resizes its children queues the separate layouts below them.
    for (std::size_t index = 0; index < Queue.size(); ++index) {
        RectTransform* rect = Queue[index].Get();
        if (rect == nullptr) {
            continue;
        }
        // The hierarchy may have changed since the request. A rectangle that is no longer a root
        // passes the request on to the new one, which joins the end of this same queue.
        if (&RootOf(*rect) == rect) {
            Rebuild(*rect);
        } else {
            Request(*rect);
        }
        // Only now, so that the changes made by the rebuild itself did not queue it again.
        rect->_layoutQueued = false;
    }
    Queue.clear();
}

void Layout::RebuildNow(RectTransform& rect) {
    // Every other waiting layout is carried out along with this one.
    Request(rect);
    Flush();
}

void Layout::Rebuild(RectTransform& root) {
    for (const int axis : {Horizontal, Vertical}) {
        if (IsFitted(root, axis)) {
            root.DriveLength(axis, PreferredLength(root, axis));
        }
        ArrangeDownwards(root, axis);
    }
}

float Layout::PreferredLength(const RectTransform& rect, int axis) {
    const float fixed = FixedLength(rect, axis);
    return Limited(rect, axis, fixed > 0 ? fixed : ContentLength(rect.Parts(), axis));
}

bool Layout::HasFixedLength(const RectTransform& rect, int axis) {
    return FixedLength(rect, axis) > 0;
}

float Layout::LengthWithin(const RectTransform& rect, int axis, float room) {
    if (HasFixedLength(rect, axis)) {
        return PreferredLength(rect, axis);
    }
    // In a room of 300, fitted content of 120 takes 120 and content of 400 takes 300; without a
    // fitter both take 300.
    return Limited(rect, axis, IsFitted(rect, axis) ? std::min(PreferredLength(rect, axis), room) : room);
}

float Layout::Limited(const RectTransform& rect, int axis, float length) {
    const LayoutElement* element = rect.Parts().Element;
    return element != nullptr ? element->Limit(axis, length) : length;
}

bool Layout::IsIgnored(const RectTransform& rect) {
    return rect.Parts().Element != nullptr && rect.Parts().Element->IsIgnored();
}

void Layout::Reset() {
    Queue.clear();
}

} // namespace Engine
