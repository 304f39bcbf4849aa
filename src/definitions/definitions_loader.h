#pragma once

#include "core/serialization/serializer.h"

namespace Definitions {

struct DefinitionsHolder;

/// Reads the game's tables. A load that fails throws and leaves `Defs` as it was; there are no built-in values.
class DefinitionsLoader {
public:
    explicit DefinitionsLoader(bool defEditor = false) : _serializer(defEditor) {}

    /// The text that the build has joined from content/definitions.
    void LoadFromResources();
    void LoadFromText(std::string_view text);

    /// Null until a load succeeds.
    const std::shared_ptr<const DefinitionsHolder>& Defs() const { return _defs; }

private:
    Core::SharedSerializer _serializer;
    std::shared_ptr<const DefinitionsHolder> _defs;
};

} // namespace Definitions
