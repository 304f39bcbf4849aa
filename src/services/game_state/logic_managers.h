#pragma once

namespace AppSystems {

/// Logic that lives from the game load until the application stops.
class IGlobalLogicManager {
public:
    virtual ~IGlobalLogicManager() = default;

    virtual void Init() = 0;
};

/// Logic of one game part. It stays while the part's level is reloaded.
class IGameLogicManager {
public:
    virtual ~IGameLogicManager() = default;

    virtual void Init() = 0;
    virtual void Uninit() = 0;
};

/// Logic of one level. In Init all the level's managers are bound, but only the earlier ones are initialised; in
/// PostInit all are. They are torn down in the same order, and freed together afterwards.
class ILevelLogicManager {
public:
    virtual ~ILevelLogicManager() = default;

    virtual void Init() = 0;
    virtual void PostInit() = 0;
    virtual void Uninit() = 0;
};

/// Shows some of a level. It starts after all the level's logic and stops before it.
class ILevelViewController {
public:
    virtual ~ILevelViewController() = default;

    virtual void Init() = 0;
    virtual void Uninit() = 0;
};

} // namespace AppSystems
