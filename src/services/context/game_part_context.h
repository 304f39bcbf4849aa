#pragma once

#include <string>

namespace Definitions {
struct IGamePartDefinitions;
}
namespace Game::FeaturesData {
struct IGamePartData;
}

namespace AppSystems {

/// The tables, the saved data and the currencies of the game part that is being played.
class IGamePartContext {
public:
    virtual ~IGamePartContext() = default;

    virtual const Definitions::IGamePartDefinitions& Defs() const = 0;
    virtual Game::FeaturesData::IGamePartData& Data() const = 0;

    const std::string& CurrencyIdSoft() const;
    const std::string& CurrencyIdHard() const;
    const std::string& CurrencyIdManagerUpgrade() const;
};

} // namespace AppSystems
