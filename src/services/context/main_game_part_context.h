#pragma once

#include "definitions/definitions_holder.h"
#include "profile/main_game_part_data.h"
#include "services/context/game_part_context.h"

namespace AppSystems {

/// The context of the restaurant game. Its data is part of the loaded profile, so changes made through it are saved.
class MainGamePartContext final : public IGamePartContext {
public:
    MainGamePartContext(const Definitions::MainGamePartDef& defs, Game::FeaturesData::MainGamePartData& data)
        : _defs(defs), _data(data) {}

    const Definitions::MainGamePartDef& MainDefs() const { return _defs; }
    Game::FeaturesData::MainGamePartData& MainData() const { return _data; }

    const Definitions::IGamePartDefinitions& Defs() const override { return _defs; }
    Game::FeaturesData::IGamePartData& Data() const override { return _data; }

private:
    const Definitions::MainGamePartDef& _defs;
    Game::FeaturesData::MainGamePartData& _data;
};

} // namespace AppSystems
