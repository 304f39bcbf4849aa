/*
 * Applies the serialization macro to the root record of the game's tables.
 */
#include "definitions/definitions_holder.h"

#include "core/serialization/record_codec.h"

NERILO_SERIALIZABLE(Definitions::DefinitionsHolder);
