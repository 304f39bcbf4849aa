/*
 * Looks up the currency ids in the common section of the tables that the derived context returns
 * from Defs(), so each game part supplies its own.
 */
#include "services/context/game_part_context.h"

#include "definitions/definitions_holder.h"

namespace AppSystems {

const std::string& IGamePartContext::CurrencyIdSoft() const {
    return Defs().GamePartCommon.CurrencyIdSoft;
}

const std::string& IGamePartContext::CurrencyIdHard() const {
    return Defs().GamePartCommon.CurrencyIdHard;
}

const std::string& IGamePartContext::CurrencyIdManagerUpgrade() const {
    return Defs().GamePartCommon.CurrencyIdManagerUpgrade;
}

} // namespace AppSystems
