/*
 * Gathers fixed texts into namespaces by use, with no logic. The texts are what gets matched, so a
 * constant can be renamed freely, while changing its value has to go together with the data that
 * holds the same text. The outer Constants namespace is inline, so Definitions::Currencies::Soft
 * is enough to reach a value. Being inline constexpr, each array is one object shared by the whole
 * program.
 */
#pragma once

/// Texts that the code and the tables agree on.
namespace Definitions::inline Constants {

namespace Currencies {
// These are character arrays, so == between two of them compares addresses. Compare through
// std::string or std::string_view instead.
inline constexpr char Soft[] = "Soft";
inline constexpr char Hard[] = "Hard";
inline constexpr char ManagerUpgrade[] = "ManagerUpgrade";
inline constexpr char MuseumCoin[] = "MuseumCoin";
} // namespace Currencies

/// The keys of `PurchaseDef::StoreIds`.
namespace StorePlatformsType {
// The keys are not always the constants' names: the tables hold "GP" and "AS", not "GooglePlay"
// and "AppStore".
inline constexpr char Editor[] = "Editor";
inline constexpr char GooglePlay[] = "GP";
inline constexpr char AppStore[] = "AS";
} // namespace StorePlatformsType

namespace AdOffersConstants {
// The same text as the soft currency's id, but a separate constant, so either can change without
// the other.
inline constexpr char Soft[] = "Soft";
} // namespace AdOffersConstants

namespace ManagerConstants {
inline constexpr char ChefManagerId[] = "Manager_Chef";
inline constexpr char CoChefManagerId[] = "Manager_CoChef";
} // namespace ManagerConstants

namespace HardTutorialLines {
inline constexpr char Main[] = "Main";
inline constexpr char FinishPointId[] = "Finish";
} // namespace HardTutorialLines

/// Where a currency changes hands or a rewarded ad is offered, as analytics knows it.
namespace PlacementConstants {
// The texts can't be worked out from the constants' names: CookUpgradeLevel is "Cook_Upgrade", for
// one. Analytics would take a changed text for a new placement, apart from what it recorded under
// the old one.
inline constexpr char Cheat[] = "Cheat";
inline constexpr char CookUnlock[] = "Cook_Unlock";
inline constexpr char CookUpgradeLevel[] = "Cook_Upgrade";
inline constexpr char ProductionPointStatUpgrade[] = "ProductionPoint_Upgrade_Stat";
inline constexpr char ProductionPointUnlock[] = "ProductionPoint_Unlock";
inline constexpr char FridgeSlotUpgradeLevel[] = "FridgeSlot_Upgrade";
inline constexpr char WarehouseUpgradeLevel[] = "Warehouse_Upgrade";
inline constexpr char CarrierUnlock[] = "Carrier_Unlock";
inline constexpr char CarrierUpgradeLevel[] = "Carrier_Upgrade";
inline constexpr char TransportUnlock[] = "Transport_Unlock";
inline constexpr char TransportUpgradeLevel[] = "Transport_Upgrade";
// Shares its name with the currency constant but not its text: "Managers_Upgrade" here,
// "ManagerUpgrade" there. Code that uses both has to name the namespace.
inline constexpr char ManagerUpgrade[] = "Managers_Upgrade";
inline constexpr char ManagerUnlock[] = "Managers_Unlock";
inline constexpr char RecipeUnlock[] = "Recipe_Unlock";
inline constexpr char GlobalLevelUnlock[] = "GlobalLevel_Unlock";
inline constexpr char LevelInitialization[] = "Level_Initialization";
inline constexpr char OrderBill[] = "Order_Bill";
inline constexpr char QuestReward[] = "Quest_Reward";
inline constexpr char OrderReward[] = "Order_Reward";
inline constexpr char ReputationLevelReward[] = "ReputationLevel_Reward";
// The text of GlobalLevelUnlock is a prefix of this one, so the two must be told apart by the
// whole text and not by how it starts.
inline constexpr char GlobalLevelUnlockReward[] = "GlobalLevel_Unlock_Reward";
// Lacks the Rv_ prefix of the entries below, so a match on that prefix leaves it out.
inline constexpr char AdPlacementSoft[] = "AdPlacement_Soft";
inline constexpr char RvTakeawayOrdersSkipTimer[] = "Rv_TakeawayOrders_SkipTimer";
inline constexpr char RvTakeawayOrderDoubleReward[] = "Rv_TakeawayOrders_DoubleReward";
// Has TakeawayOrder in the singular where the two texts above have the plural, so the three share
// no longer prefix than "Rv_TakeawayOrder".
inline constexpr char RvTakeawayOrderAcceptVipOrder[] = "Rv_TakeawayOrder_AcceptVipOrder";
inline constexpr char RvUnlockRecipe[] = "Rv_Unlock_Recipe";
} // namespace PlacementConstants

/// The ids under which widgets and scene objects offer themselves to the tutorial.
namespace HardTutorialElements {
// The part before the first underscore tells the kinds of element apart. One place can have two
// ids, as with Interactive_Restaurant and Transform_Restaurant, and these are not interchangeable.
inline constexpr char WidgetButtonUnlockFirstCook[] = "WidgetButton_UnlockFirstCook";
inline constexpr char WidgetButtonUnlockSalmonIsland[] = "WidgetButton_UnlockSalmonIsland";
inline constexpr char WidgetButtonTabShips[] = "WidgetButton_Tab_Ships";
inline constexpr char WidgetButtonUnlockFirstShip[] = "WidgetButton_UnlockFirstShip";
inline constexpr char InteractiveRestaurant[] = "Interactive_Restaurant";
inline constexpr char InteractiveWarehouse[] = "Interactive_Warehouse";
inline constexpr char TransformRestaurant[] = "Transform_Restaurant";
inline constexpr char TransformFirstCook[] = "Transform_FirstCook";
inline constexpr char TransformFirstIsland[] = "Transform_FirstIsland";
inline constexpr char TransformWarehouse[] = "Transform_Warehouse";
inline constexpr char TransformFirstShip[] = "Transform_FirstShip";

// Kept by hand: it holds the eleven ids above, and a new one has to be added here too, since the
// compiler won't notice a gap. The entries point to the arrays above and copy nothing, so
// comparing an entry with a text needs a string comparison.
inline constexpr const char* AllElements[] = {WidgetButtonUnlockFirstCook, WidgetButtonUnlockSalmonIsland,
                                              WidgetButtonTabShips,        WidgetButtonUnlockFirstShip,
                                              InteractiveRestaurant,       InteractiveWarehouse,
                                              TransformRestaurant,         TransformFirstCook,
                                              TransformFirstIsland,        TransformWarehouse,
                                              TransformFirstShip};
} // namespace HardTutorialElements

namespace HardTutorialConstants {
// The id of a production point and not of a tutorial element, which is why it stands outside the
// list above.
inline constexpr char ProductionPointIdSalmon[] = "ProductionPoint_Salmon";
} // namespace HardTutorialConstants

} // namespace Definitions::inline Constants
