#pragma once

#include "profile/level_data.h"

namespace Game::FeaturesData {

struct GlobalLevelData {
    /// A position in `GlobalLevelsOrder`.
    int GlobalLevelIndex = 1;
};
BOOST_DESCRIBE_STRUCT(GlobalLevelData, (), (GlobalLevelIndex))

struct ManagerData {
    /// 0 until the manager is hired.
    int Level = 0;
    int Cards = 0;
};
BOOST_DESCRIBE_STRUCT(ManagerData, (), (Level, Cards))

struct ManagersData {
    Engine::OrderedMap<std::string, ManagerData> Managers;
    Engine::OrderedMap<std::string, std::string> ManagersPoint;
    /// All the cards ever received.
    int TotalManagerCount = 0;
};
BOOST_DESCRIBE_STRUCT(ManagersData, (), (Managers, ManagersPoint, TotalManagerCount))

struct RecipeData {
    bool Unlocked = false;
    Engine::OrderedMap<std::string, double> AccumulatedIngredientsToUnlock;
};
BOOST_DESCRIBE_STRUCT(RecipeData, (), (Unlocked, AccumulatedIngredientsToUnlock))

struct RecipesData {
    Engine::OrderedMap<std::string, RecipeData> Recipes;
};
BOOST_DESCRIBE_STRUCT(RecipesData, (), (Recipes))

struct LootBoxData {
    std::int64_t LastTimeOpened = 0;
    int OpenCount = 0;
};
BOOST_DESCRIBE_STRUCT(LootBoxData, (), (LastTimeOpened, OpenCount))

struct LootBoxesData {
    Engine::OrderedMap<std::string, LootBoxData> LootBoxes;
};
BOOST_DESCRIBE_STRUCT(LootBoxesData, (), (LootBoxes))

struct HardTutorialData {
    /// The last save point reached on each line.
    Engine::OrderedMap<std::string, std::string> LineSavePoints;
    /// When each line was finished, on the game clock.
    Engine::OrderedMap<std::string, std::int64_t> SavePointTimestamps;
    std::string LastVersion;
};
BOOST_DESCRIBE_STRUCT(HardTutorialData, (), (LineSavePoints, SavePointTimestamps, LastVersion))

/// The records that any game part has.
struct IGamePartData {
    HardTutorialData HardTutorial;
    /// Replaced while the old level still runs, so whoever points into it also keeps a share of it.
    std::shared_ptr<MainGamePartLevelData> CurrentLevel = std::make_shared<MainGamePartLevelData>();
};
BOOST_DESCRIBE_STRUCT(IGamePartData, (), (HardTutorial, CurrentLevel))

struct MainGamePartData : IGamePartData {
    GlobalLevelData GlobalLevel;
    ManagersData Managers;
    RecipesData Recipes;
    LootBoxesData LootBoxes;
    FeaturesData::DailyTasksData DailyTasksData;
};
// The inherited members are listed among the others, in the stored order.
BOOST_DESCRIBE_STRUCT(MainGamePartData, (),
                      (GlobalLevel, CurrentLevel, Managers, Recipes, LootBoxes, HardTutorial, DailyTasksData))

} // namespace Game::FeaturesData
