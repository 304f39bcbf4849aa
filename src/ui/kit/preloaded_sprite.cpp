#include "ui/kit/preloaded_sprite.h"

#include "core/injection/dependency_scope.h"
#include "core/resources/resource_manager.h"

namespace Ui {

Engine::Asset<Engine::Sprite> PreloadedSprite(std::string_view name) {
    return Core::DependencyScope::Game().Resolve<Core::ResourceManager>().LoadResourcePreloaded<Engine::Sprite>(name);
}

} // namespace Ui
