#pragma once

#include "engine/scene/component.h"

#include <string>

namespace AppSystems {

/// Gives the label on its object the text of a key, once, when the object is created.
class LocalizationResolver final : public Engine::Component {
public:
    /// For whoever lays out a template: shows the key in place of its text.
    void ShowKey() const;

private:
    void OnCreated() override;

    std::string _localizationKey;

    NERILO_FIELDS(LocalizationResolver, Engine::Component, _localizationKey)
};

} // namespace AppSystems
