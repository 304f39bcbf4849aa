#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"

namespace Core {

/// A mark that a scene may carry for authoring tools. It does nothing while the game runs.
class SetRightNamesAndBake final : public Engine::Component {
    NERILO_FIELDS(SetRightNamesAndBake, Engine::Component)
};

NERILO_REGISTER_COMPONENT(SetRightNamesAndBake)

} // namespace Core
