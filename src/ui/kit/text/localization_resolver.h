#pragma once

#include "engine/scene/component.h"

namespace Ui {

/// Gives its object's label the text of a key, for the texts that no code sets.
class LocalizationResolver final : public Engine::Component {
private:
    /// Each time, since a pooled view may have been made before the language's table was loaded.
    void OnEnabled() override;

    std::string _key;

    NERILO_FIELDS(LocalizationResolver, Engine::Component, _key)
};

} // namespace Ui
