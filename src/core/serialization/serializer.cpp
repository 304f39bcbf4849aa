/*
 * Chooses which binder vets the type names, the table editor's or the known-types one, and makes
 * an untyped, compact variant from the default serializer.
 */
#include "core/serialization/serializer.h"

namespace Core {

SharedSerializer::SharedSerializer(bool defEditor) {
    if (defEditor) {
        _settings.Binder = std::make_shared<ScenicEditorKnownTypesBinder>();
    } else {
        _settings.Binder = std::make_shared<KnownTypesBinder>();
    }
}

SharedSerializer SharedSerializer::CreateUntypedSerializer() {
    SharedSerializer serializer;
    serializer._settings.Indented = false;
    serializer._settings.WriteTypeNames = false;
    return serializer;
}

} // namespace Core
