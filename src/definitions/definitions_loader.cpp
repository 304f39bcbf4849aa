/*
 * Fetches the joined JSON text and parses it into a new holder, which replaces the current one
 * only after a non-null result.
 */
#include "definitions/definitions_loader.h"

#include "definitions/definitions_holder.h"
#include "engine/assets/assets.h"

namespace Definitions {

void DefinitionsLoader::LoadFromResources() {
    LoadFromText(Engine::Assets::ReadFile("definitions", "Definitions.json"));
}

void DefinitionsLoader::LoadFromText(std::string_view text) {
    auto defs = _serializer.DeserializeString<DefinitionsHolder>(text);
    if (!defs) {
        throw Engine::ContentException("Definitions: expected an object, found null");
    }
    // Whoever copied the earlier pointer keeps the old tables.
    _defs = std::move(defs);
}

} // namespace Definitions
