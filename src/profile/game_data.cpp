/*
 * Applies the record codec's macro to `GameData`, the root of the profile.
 */
#include "profile/game_data.h"

#include "core/serialization/record_codec.h"

NERILO_SERIALIZABLE(Game::FeaturesData::GameData);
