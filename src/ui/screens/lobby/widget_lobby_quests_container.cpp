/*
 * Fills the lobby's quest panel and decides whether it shows quests or the prize of the reputation
 * level. A level change rebuilds the rows and refills them at once, while a collected quest
 * refills the existing rows after a short delay. Both paths end in RefreshView, which updates the
 * level's labels and then calls RefreshPanel to choose the panel's state. The warning icon on the
 * map button runs apart from this and follows currency changes.
 */
#include "ui/screens/lobby/widget_lobby_quests_container.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/reputation/reputation_level_logic_manager.h"
#include "ui/dialogs/global_levels/dialog_global_level_map.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/screens/lobby/level_up_widgets.h"
#include "ui/screens/lobby/widget_quest.h"

namespace Ui {

using namespace Game::FeaturesLogic;
using Self = WidgetLobbyQuestsContainer;

namespace {

// Serves both as the number of rows built and as the limit passed when asking for quests, which
// keeps the two in step.
constexpr int QuestRows = 3;
/// A claimed quest stays in place for so long, under its confetti.
constexpr float RefillDelaySeconds = 0.3f;

} // namespace

NERILO_REGISTER_COMPONENT(WidgetLobbyQuestsContainer)

void WidgetLobbyQuestsContainer::BuildView() {
    auto& scope = Core::DependencyScope::Game();
    scope.Inject(_reputation, _globalLevels);

    _viewBuilder->AddInnerView(this, _widgetUpgradeReputationLevel);
    _viewBuilder->AddInnerView(this, _widgetUpgradeGlobalLevel);
    _viewBuilder->AddInnerView(this, _widgetButtonMap, ButtonConfig::CreateNoSpriteChange().SetActiveClick([this] {
        HandleUpgradeGlobalLevelClicked();
    }));
    // Decided once, at build: at the last global level the map button stays hidden.
    _widgetButtonMap->GetObject().SetActive(!_globalLevels->IsMaxLevel());

    _subscribeAggregator->ListenGameEvent(_reputation->OnReputationLevelChanged, this,
                                          &Self::HandleReputationLevelChanged);
    _subscribeAggregator->ListenGameEvent(_reputation->Quests().OnQuestCollected, this,
                                          &Self::RefreshQuestWidgetsDelayed);
    _subscribeAggregator->ListenGameEvent(scope.Resolve<CurrenciesLogicManager>().OnCurrencyChanged, this,
                                          &Self::RefreshMapWarningIcon);

    _labelGlobalLevel->SetText(std::to_string(_globalLevels->GlobalLevelIndex()));
    // Brings the objects in line with the starting state before the first refresh, because
    // RefreshPanel moves on to the prize only from Quests.
    SetPanelState(ReputationLevelWidgetState::Quests);
    HandleReputationLevelChanged();
    RefreshMapWarningIcon();
}

void WidgetLobbyQuestsContainer::CustomUninit() {
    _widgetQuests.clear();
    WidgetGameBase::CustomUninit();
}

void WidgetLobbyQuestsContainer::HandleUpgradeGlobalLevelClicked() {
    _viewBuilder->ShowGlobalLevelMap();
}

void WidgetLobbyQuestsContainer::HandleReputationLevelChanged() {
    RecreateQuestsWidgets();
    RefreshQuestWidgetsImmediate();
}

void WidgetLobbyQuestsContainer::RecreateQuestsWidgets() {
    // The exchange empties the member first, so _widgetQuests never lists a row that is being
    // removed.
    for (const auto& row : std::exchange(_widgetQuests, {})) {
        RemoveInnerView(row);
    }
    for (int index = 0; index < QuestRows; ++index) {
        _widgetQuests.push_back(_viewBuilder->CreateQuest(this, *_containerQuests));
    }
}

void WidgetLobbyQuestsContainer::RefreshQuestWidgetsImmediate() {
    const auto processors = _reputation->Quests().GetActiveUncollectedQuestProcessors(QuestRows);
    for (std::size_t index = 0; index < _widgetQuests.size(); ++index) {
        // With two open quests, rows 0 and 1 get data and row 2 is hidden. A hidden row keeps its
        // old quest until a later refill gives it another.
        const bool hasQuest = index < processors.size();
        _widgetQuests[index]->GetObject().SetActive(hasQuest);
        if (hasQuest) {
            _widgetQuests[index]->SetData(processors[index]);
        }
    }
    RefreshView();
}

void WidgetLobbyQuestsContainer::RefreshQuestWidgetsDelayed() {
    // The quests are read when the delay ends, not when it starts, so after two quick claims both
    // refills show the list as it is by then.
    _processAggregator->FireAfterDelay([this] { RefreshQuestWidgetsImmediate(); }, RefillDelaySeconds);
}

void WidgetLobbyQuestsContainer::RefreshMapWarningIcon() {
    _imageMapWarningIcon->GetObject().SetActive(_globalLevels->CanUnlockNewGlobalLevel());
}

void WidgetLobbyQuestsContainer::RefreshView() {
    const int level = _reputation->GetReputationLevel();
    const bool atTop = _reputation->IsMaxReputationLevel();
    const QuestsLogic& quests = _reputation->Quests();

    _pivotReputationLevelProgress->SetActive(!atTop);
    _labelReputationLevel->SetText(std::to_string(level));
    _imageReputationProgressFill->SetFillAmount(_reputation->GetCurrentLevelProgress01());
    _labelCompletedQuests->SetText(fmt::format("{}/{}", quests.GetCollectedQuestsCount(), quests.GetAllQuestsCount()));
    _labelVisitorsPerMinute->SetText(VisitorsPerMinuteText(*Localization, level));
    // The next level's reward is looked up only below the top level; at the top the sprite is left
    // as it was.
    if (!atTop) {
        _imageReputationLevelReward->SetSprite(NextReputationRewardIcon(*_reputation));
    }
    // Offered only when reputation is at its top and a further global level exists.
    _widgetUpgradeGlobalLevel->GetObject().SetActive(atTop && !_globalLevels->IsMaxLevel());
    RefreshPanel();
}

void WidgetLobbyQuestsContainer::RefreshPanel() {
    using enum ReputationLevelWidgetState;
    // This is also the way back: once the upgrade is no longer available, the quests return
    // without delay.
    if (!_reputation->CanUpgradeReputationLevel()) {
        SetPanelState(Quests);
    } else if (_reputationLevelWidgetState == Quests) {
        const auto switchToPrize = [this] {
            SetPanelState(Transition);
            SetPanelState(ReputationLevel);
        };
        // The state stays Quests until the callback runs, so two refreshes in one frame can queue
        // it twice; both runs end in ReputationLevel. Once there, further refreshes queue nothing.
        _processAggregator->FireOnNextFrame(switchToPrize, 0);
    }
}

void WidgetLobbyQuestsContainer::SetPanelState(ReputationLevelWidgetState state) {
    _reputationLevelWidgetState = state;
    // The blocker is on in Transition alone. The prize widget shows in Transition and
    // ReputationLevel, the quest rows only in Quests, so the two are never shown together.
    _goInputBlocker->SetActive(state == ReputationLevelWidgetState::Transition);
    _widgetUpgradeReputationLevel->GetObject().SetActive(state != ReputationLevelWidgetState::Quests);
    _containerQuests->GetObject().SetActive(state == ReputationLevelWidgetState::Quests);
}

} // namespace Ui
