/*
 * Draws an immediate-mode inspector over a given screen area, with the tree of scene objects above
 * and the chosen object's details below. The tree is walked afresh from the scene roots on each
 * call, and a click in it sets the selection that the lower part reads later in the same call.
 * Edits take effect at once: pose and active state go through setters, while most component fields
 * are written in place through a pointer found from the registered field description.
 */
#include "debug/console/scene_inspector.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/system/window.h"

#include <imgui.h>

namespace RuntimeDebug {
namespace {

using namespace Engine;

// Units per pixel of dragging, so a drag of 100 pixels changes a value by 1.
constexpr float DragSpeed = 0.01f;
// The tree's part of the height: of 600 points it takes 270, and the object's details get the
// rest.
constexpr float TreeShare = 0.45f;

// Picks a widget by the field's exact type, which is what makes each cast of the untyped pointer
// valid. A type without a branch shows nothing.
void DescribeField(Component& component, const ComponentField& field) {
    const std::string key(field.Key);
    const char* label = key.c_str();
    const std::type_info& type = *field.Type;
    void* value = field.Locate(component);
    // Tested before the types, since the bool branch would write the flag directly and bypass
    // SetEnabled.
    if (field.Key == "enabled") {
        if (bool enabled = component.IsEnabled(); ImGui::Checkbox(label, &enabled)) {
            component.SetEnabled(enabled);
        }
    } else if (type == typeid(bool)) {
        ImGui::Checkbox(label, static_cast<bool*>(value));
    } else if (type == typeid(int)) {
        ImGui::DragInt(label, static_cast<int*>(value));
    } else if (type == typeid(float)) {
        ImGui::DragFloat(label, static_cast<float*>(value), DragSpeed);
    } else if (type == typeid(Vector2)) {
        // ImGui is given the address of the first member and reads on from it, so this and the two
        // branches below rely on the members being adjacent floats in order.
        ImGui::DragFloat2(label, &static_cast<Vector2*>(value)->x, DragSpeed);
    } else if (type == typeid(Vector3)) {
        ImGui::DragFloat3(label, &static_cast<Vector3*>(value)->x, DragSpeed);
    } else if (type == typeid(Color)) {
        ImGui::ColorEdit4(label, &static_cast<Color*>(value)->R);
    } else if (type == typeid(std::string)) {
        // Text is shown but can't be edited.
        ImGui::LabelText(label, "%s", static_cast<std::string*>(value)->c_str());
    }
}

// The address serves as the ID scope, so two components with the same type name or field keys
// don't share widget state.
void DescribeComponent(Component& component) {
    ImGui::PushID(&component);
    if (ImGui::CollapsingHeader(std::string(ShortName(typeid(component))).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        // A component whose type isn't registered still gets its header, with no fields under it.
        if (const ComponentType* type = ComponentRegistry::Find(typeid(component))) {
            for (const ComponentField& field : type->Fields) {
                DescribeField(component, field);
            }
        }
    }
    ImGui::PopID();
}

void DescribeObject(Object& object) {
    // The widget edits a local copy, and the setter is called only in a frame when the value
    // changes. The position and scale below work the same way.
    if (bool active = object.IsActiveSelf(); ImGui::Checkbox(object.Name().c_str(), &active)) {
        object.SetActive(active);
    }
    Transform& transform = object.GetTransform();
    // With no speed given, ImGui's default of 1 unit per pixel applies, a hundred times coarser
    // than the scale below.
    if (Vector3 position = transform.LocalPosition(); ImGui::DragFloat3("position", &position.x)) {
        transform.SetLocalPosition(position);
    }
    if (Vector3 scale = transform.LocalScale(); ImGui::DragFloat3("scale", &scale.x, DragSpeed)) {
        transform.SetLocalScale(scale);
    }
    // By index, since enabling a component may add others.
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        // The transform is skipped because its pose is already shown above.
        if (Component& component = *object.Components()[index]; &component != &transform) {
            DescribeComponent(component);
        }
    }
}

} // namespace

void SceneInspector::Describe(const Rect& area) {
    // ImGui wants points from the top left. With 2 pixels per point, a display 1000 points high
    // and an area at (200, 100) sized 800 by 1200 pixels, the size is 400 by 600 points, the
    // corner (100, 50), and the window's top 1000 - 50 - 600 = 350.
    const float pixelsPerPoint = Window::PixelsPerPoint();
    const Vector2 size = area.Size / pixelsPerPoint;
    const Vector2 corner = area.Min / pixelsPerPoint;
    ImGui::SetNextWindowPos({corner.x, ImGui::GetIO().DisplaySize.y - corner.y - size.y});
    ImGui::SetNextWindowSize({size.x, size.y});
    ImGui::Begin("Inspector", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::BeginChild("Tree", {0, size.y * TreeShare}, /*border=*/true);
    for (Object* root : Scenes::Roots()) {
        DescribeBranch(*root);
    }
    ImGui::EndChild();
    ImGui::BeginChild("Object");
    if (_selected) {
        DescribeObject(*_selected);
    }
    // ImGui needs EndChild after BeginChild whatever that returned, so it stands outside the check
    // for a selection.
    ImGui::EndChild();
    ImGui::End();
}

void SceneInspector::DescribeBranch(Object& object) {
    // Opening on the arrow alone leaves a click on the name free to select the object without
    // unfolding it.
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    flags |= object.ChildCount() == 0 ? ImGuiTreeNodeFlags_Leaf : 0;
    flags |= _selected.Get() == &object ? ImGuiTreeNodeFlags_Selected : 0;
    // Objects that are inactive themselves or through a parent are dimmed.
    ImGui::PushStyleColor(
        ImGuiCol_Text, ImGui::GetStyleColorVec4(object.IsActiveInHierarchy() ? ImGuiCol_Text : ImGuiCol_TextDisabled));
    // The address is the node's ID, so siblings with equal names open and close separately.
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.Name().c_str());
    ImGui::PopStyleColor();
    // Refers to the last item submitted, so it has to come before the children are drawn.
    if (ImGui::IsItemClicked()) {
        _selected = &object;
    }
    if (open) {
        for (const auto& child : object.Children()) {
            DescribeBranch(*child);
        }
        // Only an open node pushes onto ImGui's tree stack, so only an open node may pop it.
        ImGui::TreePop();
    }
}

} // namespace RuntimeDebug
