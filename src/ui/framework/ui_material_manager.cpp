/*
 * Swaps the material on all graphics found under a root. InitMaterials has to run first, as the
 * grey variants use the asset it loads. No earlier material is remembered, so the Unset functions
 * simply pass null.
 */
#include "ui/framework/ui_material_manager.h"

#include "core/resources/resource_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace Ui {

using Engine::Graphic;
using Engine::Object;

Engine::Routine UiMaterialManager::InitMaterials() {
    _grayscaleBlue = _resources.LoadResourcePreloaded<Engine::Material>("Saturated");
    _grayscaleGray = _resources.LoadResourcePreloaded<Engine::Material>("SaturatedGray");
    // The yield makes this function a coroutine; both assets are already assigned when it is
    // reached.
    co_yield Engine::NextFrame;
}

void UiMaterialManager::SetGrayscaleRecursively(const Object& root, std::span<const Graphic* const> ignore) const {
    SetMaterialRecursively(root, _grayscaleGray, ignore);
}

void UiMaterialManager::SetGrayscaleRecursively(std::span<const Object* const> roots) const {
    for (const Object* root : roots) {
        SetGrayscaleRecursively(*root);
    }
}

void UiMaterialManager::SetMaterialRecursively(const Object& root, const Engine::Asset<Engine::Material>& material,
                                               std::span<const Graphic* const> ignore) const {
    for (Graphic* graphic : root.FindComponentsInChildren<Graphic>()) {
        // The list of graphics is flat, so ignoring one does not spare its children; they must be
        // listed too.
        if (std::ranges::find(ignore, graphic) == ignore.end()) {
            graphic->SetMaterial(material);
        }
    }
}

void UiMaterialManager::UnsetMaterialRecursively(const Object& root) const {
    // The true includes inactive objects, so a graphic switched off after it was greyed is reset
    // as well.
    for (Graphic* graphic : root.FindComponentsInChildren<Graphic>(true)) {
        graphic->SetMaterial(nullptr);
    }
}

void UiMaterialManager::UnsetMaterialRecursively(std::span<const Object* const> roots) const {
    for (const Object* root : roots) {
        UnsetMaterialRecursively(*root);
    }
}

} // namespace Ui
