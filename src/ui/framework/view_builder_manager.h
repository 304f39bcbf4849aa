/*
 * Gives callers one typed function per view, so that they need not repeat its class, name or look.
 * A table row expands to a member template that forwards its arguments to ShowScreen, ShowDialog
 * or CreateWidget; these make the view, cast it to the row's class and hand the arguments to its
 * BuildView. The class adds no fields and inherits its constructor, so queueing, events and
 * closing are those of ViewBuilder. The macros are undefined at the end, so new rows have to be
 * written in this header.
 */
#pragma once

#include "ui/framework/view_builder.h"

// Each line of the tables below declares a view's class and the operation that makes it. The operations are templates,
// so a view's header is needed only where its operation is called, and its `BuildView` alone fixes the arguments.

#define NERILO_SHOW(Name, Class, Call)                                                                                 \
    template <typename View = class Class, typename... Args>                                                           \
    Engine::Handle<View> Name(Args&&... arguments) {                                                                   \
        return Call;                                                                                                   \
    }

// The call is pasted into the body that NERILO_SHOW writes, so View, Args and arguments must keep
// the names declared there. Its commas lie inside parentheses and do not split the macro argument;
// one between angle brackets would. #Class is the class name as text: the row for ShowScreenLobby
// calls ShowScreen with "ScreenLobby" and Options::Screen. Renaming a class in a row therefore
// also changes the name that is passed on.
#define NERILO_SCREEN(Name, Class, Option)                                                                             \
    NERILO_SHOW(Name, Class, ShowScreen<View>(#Class, Options::Option, std::forward<Args>(arguments)...))

// The last column is a member of DialogStyles, not of Options, though Popup, for one, occurs in
// both. A style carries show options, fade and animation together. ShowUpgradeManager(managerId)
// calls ShowDialog with "DialogUpgradeManager", DialogStyles::Popup and managerId, and so ends in
// BuildView(managerId). Unlike a screen, the dialog then enters the animator's show queue and
// raises OnDialogOpened.
#define NERILO_DIALOG(Name, Class, Style)                                                                              \
    NERILO_SHOW(Name, Class, ShowDialog<View>(#Class, DialogStyles::Style, std::forward<Args>(arguments)...))

// Does not go through NERILO_SHOW, since a widget takes a parent and a pivot ahead of the
// arguments for BuildView. The name is separate from the class, so one class can serve several
// templates. ViewBuilder turns the made view into the class with a static_cast, so the template
// named here has to carry that class; the compiler cannot notice a mismatch.
#define NERILO_WIDGET_FROM(Name, Class, TemplateName)                                                                  \
    template <typename View = class Class, typename... Args>                                                           \
    Engine::Handle<View> Name(WidgetGameBase* parent, Engine::Transform& pivot, Args&&... arguments) {                 \
        return CreateWidget<View>(TemplateName, parent, pivot, std::forward<Args>(arguments)...);                      \
    }

// For a template that shares its class's name. The # works on this macro's own parameter, so the
// text is the class exactly as the row spells it.
#define NERILO_WIDGET(Name, Class) NERILO_WIDGET_FROM(Name, Class, #Class)

namespace RuntimeDebug {
// Declared ahead because they live outside Ui. In a table row, the word class before the name
// declares an unknown class in Ui by itself, but it cannot introduce one into another namespace.
// The declaration is enough here; the full class is needed where the operation is called.
class DialogDebugIncome;
class DialogDebugInspector;
} // namespace RuntimeDebug

namespace Ui {

/// The one place where the game makes its interface: an operation for each screen, dialog and widget.
///
///     _viewBuilder->ShowUpgradeManager(managerId);
///     _carrier = _viewBuilder->CreateCarrier(this, *_pivot, carrierIndex);
///     _viewBuilder->AddInnerView(this, _progressBar);
class ViewBuilderManager final : public ViewBuilder {
public:
    using ViewBuilder::ViewBuilder;

    /// Two ready-made messages, defined beside `DialogStandardWithButtons`.
    void ShowFunctionalityNotReady();
    // Both are ordinary functions and not templates, so a caller needs no dialog header, but it
    // also gets no handle by which to close the message.
    void ShowLockedButton();

    // The last column picks a preset from Options, and with it the layer. ShowScreen bypasses the
    // animator: it builds the view, gives it focus and raises no OnDialogOpened.
    // CloseAllDialogsAndScreens reaches the rows marked Screen, while those marked Loader and
    // Login stay until they are closed separately.
    NERILO_SCREEN(ShowScreenLobby, ScreenLobby, Screen)
    NERILO_SCREEN(ShowScreenOnSceneWidgets, ScreenOnSceneWidgets, Screen)
    NERILO_SCREEN(ShowScreenLoader, ScreenLoader, Loader)
    NERILO_SCREEN(ShowScreenLoginPanel, ScreenLoginPanel, Login)
    NERILO_SCREEN(ShowScreenDevLoginPanel, ScreenDevLoginPanel, Login)

    NERILO_DIALOG(ShowStandardWithButtons, DialogStandardWithButtons, Popup)
    NERILO_DIALOG(ShowAdOfferSoft, DialogAdOfferSoft, Popup)
    NERILO_DIALOG(ShowDailyTasks, DialogDailyTasks, Popup)
    NERILO_DIALOG(ShowGlobalLevelMap, DialogGlobalLevelMap, Popup)
    NERILO_DIALOG(ShowNewGlobalLevel, DialogNewGlobalLevel, Popup)
    NERILO_DIALOG(ShowUpgradeManager, DialogUpgradeManager, Popup)
    NERILO_DIALOG(ShowRecipes, DialogRecipes, Popup)
    NERILO_DIALOG(ShowSettings, DialogSettings, Popup)
    NERILO_DIALOG(ShowShop, DialogShop, Popup)
    NERILO_DIALOG(ShowTakeawayOrders, DialogTakeawayOrders, Popup)
    NERILO_DIALOG(ShowUpgradeManagers, DialogUpgradeManagers, BarePopup)
    NERILO_DIALOG(ShowPurchaseSucceed, DialogPurchaseSucceed, DensePopup)
    NERILO_DIALOG(ShowLootBoxOpening, DialogLootBoxOpening, Fullscreen3D)
    NERILO_DIALOG(ShowRestaurant, DialogRestaurant, LowerSheet)
    NERILO_DIALOG(ShowWarehouseAndTransport, DialogWarehouseAndTransport, LowerSheet)
    NERILO_DIALOG(ShowUpgradeProductionPoint, DialogUpgradeProductionPoint, UpperSheet)
    NERILO_DIALOG(ShowCurrenciesHeader, DialogCurrenciesHeader, CurrenciesHeader)
    NERILO_DIALOG(ShowSystemError, DialogSystemError, Error)
    NERILO_DIALOG(ShowThrobber, DialogThrobber, Throbber)
    NERILO_DIALOG(ShowHardTutorialClickReceiver, DialogHardTutorialClickReceiver, Tutorial)
    NERILO_DIALOG(ShowHardTutorialClickWorldSpaceInteractive, DialogHardTutorialClickWorldSpaceInteractive, Tutorial)
    NERILO_DIALOG(ShowHardTutorialFade, DialogHardTutorialFade, Tutorial)
    NERILO_DIALOG(ShowHardTutorialHighlightElement, DialogHardTutorialHighlightElement, Tutorial)
    NERILO_DIALOG(ShowHardTutorialInputBlocker, DialogHardTutorialInputBlocker, Tutorial)
    NERILO_DIALOG(ShowHardTutorialPressTargetRect, DialogHardTutorialPressTargetRect, Tutorial)
    NERILO_DIALOG(ShowHardTutorialSpeech, DialogHardTutorialSpeech, Tutorial)

    /// The cheat console's two dialogs.
    template <typename View = RuntimeDebug::DialogDebugInspector>
    Engine::Handle<View> ShowDebugInspector() {
        // Shares its style with the hard tutorial's dialogs, unlike ShowDebugIncome. No arguments
        // are passed, so the dialog's BuildView must be callable with none.
        return ShowDialog<View>("DialogDebugInspector", DialogStyles::Tutorial);
    }
    // Written by hand because a table row would turn the class into text together with its
    // namespace, giving "RuntimeDebug::DialogDebugIncome" as the name. View remains a template
    // parameter, so the class may stay incomplete until a call instantiates the body.
    template <typename View = RuntimeDebug::DialogDebugIncome>
    Engine::Handle<View> ShowDebugIncome() {
        // The name is a plain string here, so renaming the class does not change it as it would in
        // a table row.
        return ShowDialog<View>("DialogDebugIncome", DialogStyles::DevelopmentOverlay);
    }

    // In these rows the class name is the template name too. CreateCarrier(this, *_pivot,
    // carrierIndex) calls CreateWidget with "WidgetCarrier", the parent and the pivot, and
    // carrierIndex alone reaches BuildView. A class with further templates gets its extra rows in
    // the last table: CreateButtonMarker and CreateButtonMarker_Big both return a
    // WidgetButtonMarker, and CreatePartText30 and CreatePartText42 both a WidgetPartText, each
    // from its own template. Their BuildView arguments are therefore the same.
    NERILO_WIDGET(CreateAdOfferSoft, WidgetAdOfferSoft)
    NERILO_WIDGET(CreateAdOffersContainerLobby, WidgetAdOffersContainerLobby)
    NERILO_WIDGET(CreateAdsButtonsView, WidgetAdsButtonsView)
    NERILO_WIDGET(CreateButton, WidgetButton)
    NERILO_WIDGET(CreateButtonLobby, WidgetButtonLobby)
    NERILO_WIDGET(CreateButtonMarker, WidgetButtonMarker)
    NERILO_WIDGET(CreateCarrier, WidgetCarrier)
    NERILO_WIDGET(CreateCook, WidgetCook)
    NERILO_WIDGET(CreateCookOnScene, WidgetCookOnScene)
    NERILO_WIDGET(CreateCurrency, WidgetCurrency)
    NERILO_WIDGET(CreateCurrencyChangeEffectOnScene, WidgetCurrencyChangeEffectOnScene)
    NERILO_WIDGET(CreateDailyChest, WidgetDailyChest)
    NERILO_WIDGET(CreateDailyRewards, WidgetDailyRewards)
    NERILO_WIDGET(CreateDailyTask, WidgetDailyTask)
    NERILO_WIDGET(CreateDevLoginPanelButton, WidgetDevLoginPanelButton)
    NERILO_WIDGET(CreateDropdown, WidgetDropdown)
    NERILO_WIDGET(CreateEmpty, WidgetEmpty)
    NERILO_WIDGET(CreateFridge, WidgetFridge)
    NERILO_WIDGET(CreateGlobalLevelFeatureLimitIncrease, WidgetGlobalLevelFeatureLimitIncrease)
    NERILO_WIDGET(CreateGlobalLevelFeatureNewManager, WidgetGlobalLevelFeatureNewManager)
    NERILO_WIDGET(CreateGlobalLevelFeatureNewResource, WidgetGlobalLevelFeatureNewResource)
    NERILO_WIDGET(CreateGlobalLevelOnMap, WidgetGlobalLevelOnMap)
    NERILO_WIDGET(CreateGridShopBlock, WidgetGridShopBlock)
    NERILO_WIDGET(CreateGridShopBlockTimeSkip, WidgetGridShopBlockTimeSkip)
    NERILO_WIDGET(CreateHardTutorialPointer, WidgetHardTutorialPointer)
    NERILO_WIDGET(CreateLayoutSubGroupContainer, WidgetLayoutSubGroupContainer)
    NERILO_WIDGET(CreateLobbyQuestsContainer, WidgetLobbyQuestsContainer)
    NERILO_WIDGET(CreateLootBoxRewardCurrency, WidgetLootBoxRewardCurrency)
    NERILO_WIDGET(CreateLootBoxRewardManagerCards, WidgetLootBoxRewardManagerCards)
    NERILO_WIDGET(CreateManagerBonus, WidgetManagerBonus)
    NERILO_WIDGET(CreateManagerCard, WidgetManagerCard)
    NERILO_WIDGET(CreateOfferButton, WidgetOfferButton)
    NERILO_WIDGET(CreatePartImage, WidgetPartImage)
    NERILO_WIDGET(CreateProblemIngredientResource, WidgetProblemIngredientResource)
    NERILO_WIDGET(CreateProductionPointOnScene, WidgetProductionPointOnScene)
    NERILO_WIDGET(CreateProductionPointStat, WidgetProductionPointStat)
    NERILO_WIDGET(CreateProgressBar, WidgetProgressBar)
    NERILO_WIDGET(CreatePurchaseRewardDef, WidgetPurchaseRewardDef)
    NERILO_WIDGET(CreateQuest, WidgetQuest)
    NERILO_WIDGET(CreateRecipe, WidgetRecipe)
    NERILO_WIDGET(CreateRecipeIngredient, WidgetRecipeIngredient)
    NERILO_WIDGET(CreateRecipeIngredientProgress, WidgetRecipeIngredientProgress)
    NERILO_WIDGET(CreateRecipeLockReason, WidgetRecipeLockReason)
    NERILO_WIDGET(CreateResourceChangeEffectOnScene, WidgetResourceChangeEffectOnScene)
    NERILO_WIDGET(CreateShip, WidgetShip)
    NERILO_WIDGET(CreateShopBlockBackground, WidgetShopBlockBackground)
    NERILO_WIDGET(CreateSimpleShopOfferView, WidgetSimpleShopOfferView)
    NERILO_WIDGET(CreateSliderWithLabel, WidgetSliderWithLabel)
    NERILO_WIDGET(CreateSocialNetwork, WidgetSocialNetwork)
    NERILO_WIDGET(CreateSoftTutorialPointer, WidgetSoftTutorialPointer)
    NERILO_WIDGET(CreateTabButton, WidgetTabButton)
    NERILO_WIDGET(CreateTabButtonLabel, WidgetTabButtonLabel)
    NERILO_WIDGET(CreateTabContentCarriers, WidgetTabContentCarriers)
    NERILO_WIDGET(CreateTabContentCooks, WidgetTabContentCooks)
    NERILO_WIDGET(CreateTabContentFridgeSlots, WidgetTabContentFridgeSlots)
    NERILO_WIDGET(CreateTabContentShips, WidgetTabContentShips)
    NERILO_WIDGET(CreateTabContentTrucks, WidgetTabContentTrucks)
    NERILO_WIDGET(CreateTabContentWarehouse, WidgetTabContentWarehouse)
    NERILO_WIDGET(CreateTakeawayOrder, WidgetTakeawayOrder)
    NERILO_WIDGET(CreateTakeawayOrderDish, WidgetTakeawayOrderDish)
    NERILO_WIDGET(CreateTakeawayOrderProgress, WidgetTakeawayOrderProgress)
    NERILO_WIDGET(CreateTakeawayOrdersLobby, WidgetTakeawayOrdersLobby)
    NERILO_WIDGET(CreateThrobber, WidgetThrobber)
    NERILO_WIDGET(CreateTimeSkipShopOfferView, WidgetTimeSkipShopOfferView)
    NERILO_WIDGET(CreateTimer, WidgetTimer)
    NERILO_WIDGET(CreateTruck, WidgetTruck)
    NERILO_WIDGET(CreateUpgradeGlobalLevel, WidgetUpgradeGlobalLevel)
    NERILO_WIDGET(CreateUpgradeReputationLevel, WidgetUpgradeReputationLevel)
    NERILO_WIDGET(CreateVisitorOnScene, WidgetVisitorOnScene)
    NERILO_WIDGET(CreateWarehouseOnScene, WidgetWarehouseOnScene)
    NERILO_WIDGET(CreateWarehouseSlot, WidgetWarehouseSlot)

    NERILO_WIDGET_FROM(CreateButtonMarker_Big, WidgetButtonMarker, "WidgetButtonMarker_Big")
    NERILO_WIDGET_FROM(CreateWindowModal, WidgetWindow, "WidgetWindowModal")
    NERILO_WIDGET_FROM(CreateTransportingIngredientsCarrier, WidgetTransportingIngredientsSingleContainer,
                       "WidgetTransportingIngredientsCarrier")
    NERILO_WIDGET_FROM(CreateTransportingIngredientsTransport, WidgetTransportingIngredientsSingleContainer,
                       "WidgetTransportingIngredientsTransport")
    NERILO_WIDGET_FROM(CreatePartText30, WidgetPartText, "WidgetPartText30")
    NERILO_WIDGET_FROM(CreatePartText42, WidgetPartText, "WidgetPartText42")
    NERILO_WIDGET_FROM(CreatePartText48, WidgetPartText, "WidgetPartText48")
    NERILO_WIDGET_FROM(CreatePartText56, WidgetPartText, "WidgetPartText56")
    NERILO_WIDGET_FROM(CreatePartText60, WidgetPartText, "WidgetPartText60")
    NERILO_WIDGET_FROM(CreatePartText72, WidgetPartText, "WidgetPartText72")
    NERILO_WIDGET_FROM(CreatePartText100, WidgetPartText, "WidgetPartText100")
    NERILO_WIDGET_FROM(CreatePartTextHeader, WidgetPartText, "WidgetPartTextHeader")
    NERILO_WIDGET_FROM(CreateRewardIconLabel_TakeawayOrders, WidgetRewardIconLabel,
                       "WidgetRewardIconLabel_TakeawayOrders")
    NERILO_WIDGET_FROM(CreateRewardIconLabel_TakeawayOrders_Bold, WidgetRewardIconLabel,
                       "WidgetRewardIconLabel_TakeawayOrders_Bold")
    NERILO_WIDGET_FROM(CreateRewardIconLabel_DailyTasks, WidgetRewardIconLabel, "WidgetRewardIconLabel_DailyTasks")
    NERILO_WIDGET_FROM(CreateRewardIconLabel_SimpleOfferShopItem, WidgetRewardIconLabel,
                       "WidgetRewardIconLabel_SimpleOfferShopItem")
};

} // namespace Ui

#undef NERILO_SHOW
#undef NERILO_SCREEN
#undef NERILO_DIALOG
#undef NERILO_WIDGET_FROM
#undef NERILO_WIDGET
