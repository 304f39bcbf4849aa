/*
 * Flattens the trees of all root canvases into one list in drawing order. Items brings the layout
 * up to date, collects the graphics into sheets, sorts the sheets by key and joins them. Raycast
 * tests that same list and reverses the hits, so what is drawn last is hit first. The list is
 * built afresh on each call.
 */
#include "engine/ui/canvases.h"

#include "engine/scene/object.h"
#include "engine/system/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

#include <deque>

namespace Engine::Canvases {
namespace {

/// The graphics that one canvas sorts together.
struct Sheet {
    std::pair<int, int> Key;
    std::vector<CanvasItem> Items;
};

Rect WholeScreen() {
    return {Vector2(0), Vector2(Window::Size())};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min, b.Min);
    // Rectangles that do not meet get size 0 instead of a negative one: spans 0 to 10 and 20 to 30
    // give a start of 20 and no length.
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

// The state and the sheet pointer are passed by value, so what an object changes reaches its
// descendants but not its siblings.
void Collect(const Object& object, CanvasItem state, Sheet* sheet, std::deque<Sheet>& sheets) {
    if (const RectTransform* rect = RectTransform::Find(&object)) {
        const UiParts& parts = rect->Parts();
        if (parts.OwnCanvas != nullptr && parts.OwnCanvas->OverridesSorting()) {
            // The callers still hold pointers to earlier sheets. Adding at the end of a deque
            // leaves those valid, which a vector would not.
            sheet = &sheets.emplace_back(Sheet{parts.OwnCanvas->SortingKey()});
            // Only the clip starts afresh; alpha and ray blocking still come from the groups
            // above.
            state.Clip = WholeScreen();
        }
        if (parts.Group != nullptr) {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
            state.Alpha *= parts.Group->Alpha();
            state.BlocksRaycasts = state.BlocksRaycasts && parts.Group->BlocksRaycasts();
        }
        if (parts.Clip != nullptr) {
            state.Clip = Intersection(state.Clip, rect->ScreenRect());
        }
        if (parts.Visual != nullptr) {
            state.Visual = parts.Visual;
            // Added before the children are visited, so a parent is drawn beneath them. The
            // object's own clip and group already apply to it.
            sheet->Items.push_back(state);
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) {
            Collect(*child, state, sheet, sheets);
        }
    }
}

bool Catches(const CanvasItem& item, Vector2 screenPoint) {
    return item.BlocksRaycasts && item.Visual->IsRaycastTarget() && item.Clip.Contains(screenPoint) &&
           item.Visual->GetRectTransform().ContainsScreenPoint(screenPoint);
}

} // namespace

std::vector<CanvasItem> Items() {
    Layout::Flush();
    std::deque<Sheet> sheets;
    for (const Canvas* root : Canvas::Roots()) {
        Sheet& sheet = sheets.emplace_back(Sheet{root->SortingKey()});
        Collect(root->GetObject(), {.Root = root, .Clip = WholeScreen()}, &sheet, sheets);
    }
    // Stable, so sheets with equal keys stay in the order in which they were collected.
    std::ranges::stable_sort(sheets, {}, &Sheet::Key);
    std::vector<CanvasItem> items;
    for (const Sheet& sheet : sheets) {
        items.insert(items.end(), sheet.Items.begin(), sheet.Items.end());
    }
    return items;
}

std::vector<Object*> Raycast(Vector2 screenPoint) {
    std::vector<Object*> hits;
    for (const CanvasItem& item : Items()) {
        if (Catches(item, screenPoint)) {
            hits.push_back(&item.Visual->GetObject());
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

Object* TopmostAt(Vector2 screenPoint) {
    const auto hits = Raycast(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void Update() {
    // Fitting comes before the flush, so that layouts are worked out for the new canvas sizes.
    std::ranges::for_each(Canvas::Roots(), &Canvas::FitToScreen);
    Layout::Flush();
}

void Reset() {
    Layout::Reset();
    Canvas::SetSortingLayers({});
}

} // namespace Engine::Canvases
