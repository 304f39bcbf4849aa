/*
 * Finds the objects that a script names and works out where to press them. Searches start from the
 * roots of the scenes and go through VisitVisible, which skips hidden branches, so whatever is
 * found is visible at that moment. Scripts and printed output count y from the top, whereas the
 * engine counts it from the bottom; ParsePoint and the printing code convert between the two. The
 * pointers returned are for use at once, as nothing here keeps the objects alive.
 */
#include "playtest/targets.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/system/window.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvases.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "playtest/script.h"

#include <charconv>

namespace Playtest {

using namespace Engine;

namespace {

constexpr std::string_view TextPrefix = "text:";

// Judges the object by itself, not by its parents. That is enough because VisitVisible comes down
// from the top and never enters a branch whose parent fails this test.
bool ShowsItself(const Object& object) {
    const RectTransform* rect = RectTransform::Find(&object);
    const CanvasGroup* group = rect != nullptr ? rect->Parts().Group : nullptr;
    return object.IsActiveSelf() && object.Name() != "-PoolContainer" && (group == nullptr || group->Alpha() > 0);
}

/// Visits the object and all visible below it, in tree order.
void VisitVisible(Object& object, int depth, const std::function<void(Object&, int)>& visit) {
    if (ShowsItself(object)) {
        visit(object, depth);
        for (const auto& child : object.Children()) {
            VisitVisible(*child, depth + 1, visit);
        }
    }
}

const Label* VisibleLabel(const Object& object) {
    const auto* label = object.FindComponent<Label>();
    return label != nullptr && label->IsEnabled() && !label->Text().empty() ? label : nullptr;
}

/// Splits "Name[2]".
std::pair<std::string_view, std::size_t> SplitIndex(std::string_view step) {
    // Stays 0 for a name without brackets, so a plain "Name" means the first match and "Name[2]"
    // the third.
    std::size_t index = 0;
    const auto open = step.rfind('[');
    if (open == std::string_view::npos || !step.ends_with(']')) {
        return {step, index};
    }
    std::from_chars(step.begin() + open + 1, step.end(), index);
    return {step.substr(0, open), index};
}

// Both names and label texts have to match in full and in case; part of a text is not enough.
bool Matches(const Object& object, std::string_view name) {
    if (!name.starts_with(TextPrefix)) {
        return object.Name() == name;
    }
    const Label* label = VisibleLabel(object);
    return label != nullptr && label->Text() == name.substr(TextPrefix.size());
}

// Resolves the first part of the path and calls itself for the rest, below the match. A part may
// match at any depth: "Shop/Buy[1]" is the second Buy anywhere under the first Shop. There is no
// way back from a choice, so if that Shop has too few, a second Shop is not tried.
Object* FindBelow(const std::vector<Object*>& tops, const Object* above, std::string_view path) {
    // A label's text may hold slashes, so it takes the rest of the path.
    const auto slash = path.starts_with(TextPrefix) ? std::string_view::npos : path.find('/');
    const auto [name, index] = SplitIndex(path.substr(0, slash));
    std::vector<Object*> matches;
    for (Object* top : tops) {
        VisitVisible(*top, 0, [&](Object& object, int) {
            // The object above is itself visited, as the top of the search. It is left out for
            // names, so "A/A" means an A inside another, but allowed for texts, so
            // "Button/text:OK" also works when the label sits on the button itself.
            if ((&object != above || name.starts_with(TextPrefix)) && Matches(object, name)) {
                matches.push_back(&object);
            }
        });
    }
    if (index >= matches.size()) {
        return nullptr;
    }
    Object* match = matches[index];
    return slash == std::string_view::npos ? match : FindBelow({match}, match, path.substr(slash + 1));
}

// Reads "X,Y" as shares of the window from the top left. In a window of 540 by 960, "0.5,0.25"
// becomes 270,720 in the engine's pixels. Anything that does not start like this gives none and is
// then taken as a name.
std::optional<Vector2> ParsePoint(std::string_view target) {
    Vector2 share;
    const auto x = std::from_chars(target.begin(), target.end(), share.x);
    if (x.ec != std::errc() || x.ptr == target.end() || *x.ptr != ',' ||
        std::from_chars(x.ptr + 1, target.end(), share.y).ec != std::errc()) {
        return std::nullopt;
    }
    return Vector2(share.x, 1 - share.y) * Vector2(Window::Size());
}

Vector2 MiddleOnScreen(const Object& object) {
    if (const RectTransform* rect = RectTransform::Find(&object)) {
        return rect->ScreenRect().Center();
    }
    const Camera* camera = Camera::Main();
    // Without a camera the point is put outside the window, so ReachablePoint reports the object
    // as off screen.
    return camera != nullptr ? Vector2(camera->WorldToScreenPoint(object.GetTransform().Position())) : Vector2(-1);
}

/// A press on `hit` is a press on the object when it lands inside it, or on the control that the object is a part of.
bool Reaches(Object& hit, const Object& object) {
    // The second case is for a caption that is named while the press lands on the background of
    // its button: both belong to the same control. If no control takes the press, the object that
    // was hit is used in its place.
    const Object* pressed = Dispatch::FindReceiver<IPointerDownHandler>(&hit);
    return hit.IsWithin(object) || object.IsWithin(pressed != nullptr ? *pressed : hit);
}

} // namespace

Object* FindTarget(std::string_view target) {
    return FindBelow(Scenes::Roots(), nullptr, target);
}

Object& RequireTarget(std::string_view target) {
    Object* object = FindTarget(target);
    if (object == nullptr) {
        throw StepFailure("{} is not visible", target);
    }
    return *object;
}

std::optional<Vector2> ReachablePoint(Object& object, std::string* why) {
    const Vector2 point = MiddleOnScreen(object);
    std::string problem;
    if (!Rect{{0, 0}, Window::Size()}.Contains(point)) {
        problem = fmt::format("off screen, at {:.0f},{:.0f}", point.x, static_cast<float>(Window::Size().y) - point.y);
    } else if (Object* hit = Canvases::TopmostAt(point); hit != nullptr && !Reaches(*hit, object)) {
        problem = "covered by " + hit->Path();
    }
    if (why != nullptr) {
        *why = problem;
    }
    return problem.empty() ? std::optional(point) : std::nullopt;
}

Vector2 RequirePoint(std::string_view target) {
    std::string why;
    auto point = ParsePoint(target);
    // A point given as numbers is used as it is, with no test of the window or of what covers it.
    // Only named targets go through ReachablePoint, which fills `why` whenever it returns none.
    if (!point) {
        point = ReachablePoint(RequireTarget(target), &why);
    }
    if (!point) {
        throw StepFailure("{} is {}", target, why);
    }
    return *point;
}

std::vector<std::string> VisibleTexts(Object& object) {
    std::vector<std::string> texts;
    VisitVisible(object, 0, [&](const Object& each, int) {
        if (const Label* label = VisibleLabel(each)) {
            texts.push_back(label->Text());
        }
    });
    return texts;
}

std::string DescribeVisibleTree() {
    std::string tree;
    const auto describe = [&tree](const Object& object, int depth) {
        tree += std::string(2 * depth, ' ') + object.Name();
        if (const RectTransform* rect = RectTransform::Find(&object)) {
            const Rect box = rect->ScreenRect();
            // The top edge is the largest y in the engine, so it is subtracted from the height to
            // give the distance from the top.
            tree += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", box.Min.x,
                                static_cast<float>(Window::Size().y) - box.Max().y, box.Size.x, box.Size.y);
        }
        if (const Label* label = VisibleLabel(object)) {
            tree += fmt::format(" \"{}\"", label->Text());
        }
        tree += '\n';
    };
    for (Object* root : Scenes::Roots()) {
        VisitVisible(*root, 0, describe);
    }
    return tree;
}

} // namespace Playtest
