#pragma once

#include "engine/render/camera.h"

namespace Game::FeaturesView {

/// Hands the scene's camera to whoever needs it. Canvases need none: their world units are screen pixels.
class CamerasHolder {
public:
    explicit CamerasHolder(Engine::Camera& mainCamera) : _mainCamera(&mainCamera) {}

    Engine::Camera& MainCamera() const { return *_mainCamera; }

private:
    Engine::Handle<Engine::Camera> _mainCamera;
};

} // namespace Game::FeaturesView
