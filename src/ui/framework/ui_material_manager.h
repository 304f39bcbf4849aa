#pragma once

#include "core/managers/base_manager.h"
#include "engine/assets/assets.h"

#include <span>

namespace Core {
class ResourceManager;
}
namespace Engine {
class Graphic;
class Material;
class Object;
} // namespace Engine

namespace Ui {

/// Greys out whole trees of graphics, and gives them their colours back.
class UiMaterialManager : public Core::BaseManager {
public:
    explicit UiMaterialManager(const Core::ResourceManager& resources) : _resources(resources) {}

    /// After the materials are preloaded. Until then nothing turns grey.
    Engine::Routine InitMaterials();
    const Engine::Asset<Engine::Material>& GrayscaleBlue() const { return _grayscaleBlue; }
    const Engine::Asset<Engine::Material>& GrayscaleGray() const { return _grayscaleGray; }

    /// These leave alone what is switched off below the root.
    void SetGrayscaleRecursively(const Engine::Object& root, std::span<const Engine::Graphic* const> ignore = {}) const;
    void SetGrayscaleRecursively(std::span<const Engine::Object* const> roots) const;
    void SetMaterialRecursively(const Engine::Object& root, const Engine::Asset<Engine::Material>& material,
                                std::span<const Engine::Graphic* const> ignore = {}) const;

    /// These reset every graphic, on or off.
    void UnsetMaterialRecursively(const Engine::Object& root) const;
    void UnsetMaterialRecursively(std::span<const Engine::Object* const> roots) const;

protected:
    void Init() override {}
    void Uninit() override {}

private:
    const Core::ResourceManager& _resources;
    Engine::Asset<Engine::Material> _grayscaleBlue;
    Engine::Asset<Engine::Material> _grayscaleGray;
};

} // namespace Ui
