/*
 * Drives one visitor's figure from the simulation's state: first its place in the queue, then the
 * state of its order once it has one. Game events lead to UpdateState, which chooses between the
 * two and either starts a movement or, if asked to be immediate, jumps. Control also flows back:
 * the end of the sit-down calls ChooseRecipe and the end of the leaving path calls SetVisitorLeft,
 * so cutting those movements short holds up the order. Init must be followed by
 * SetRestaurantConfiguration before any event arrives, because the handlers need the layout.
 */
#include "view/restaurant/visitor_view.h"

#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/models/model_renderer.h"
#include "engine/scene/component_registry.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/stations/simulation.h"
#include "services/context/main_game_part_context.h"
#include "services/math/random_seed_helper.h"
#include "ui/labels/ui_colors.h"
#include "ui/on_scene/screen_on_scene_widgets.h"
#include "view/restaurant/restaurant_view.h"
#include "view/world/game_screens_controller.h"
#include "view/world/vfx_common_view_controller.h"

namespace Game::FeaturesView {

using namespace Engine;
using FeaturesData::RestaurantOrderState;

namespace {

constexpr float MoveSpeedToAnimationMoveSpeedMultiplier = 1.2f;
constexpr float SitDownSeconds = 0.3f;
constexpr float ShortestFidgetDelay = 2.5f;
constexpr float LongestFidgetDelay = 7;
constexpr Vector3 BillOffset{0, 2, 0};
constexpr int ColorVariantCount = 4;

/// Spreads the digits 0 to 9 over `count` choices.
int ChoiceOf(std::int64_t digit, int count) {
    // Digit 0 gives the first choice and 9 the last. For digit 5 and four choices, 5 / 9 * 3 is
    // about 1.67, which rounds to choice 2.
    return static_cast<int>(
        FeaturesLogic::RoundHalfToEven(static_cast<float>(digit) / 9 * static_cast<float>(count - 1)));
}

} // namespace

NERILO_REGISTER_COMPONENT(VisitorView)

void VisitorView::Init(int visitorId) {
    InitActor();
    Core::DependencyScope::Game().Inject(_context, _restaurant, _vfx, _screens);
    _visitorId = visitorId;
    _navMeshMover.emplace(GetTransform());

    auto& orders = _restaurant->Orders();
    auto& visitors = _restaurant->Visitors();
    _subscriptions->ListenGameEvent(orders.OnOrderStateChanged,
                                    [this](int orderId, RestaurantOrderState) { HandleOrderStateChanged(orderId); });
    _subscriptions->ListenGameEvent(orders.OnOrderBillPaid, this, &VisitorView::HandleOrderBillPaid);
    _subscriptions->ListenGameEvent(visitors.OnVisitorsQueueChanged, this, &VisitorView::HandleVisitorsQueueChanged);

    // Drawn once for each visitor, so that guests in the queue do not fidget in step.
    _queueAnimationTriggerRandomDelay = Random::Drawing().Range(ShortestFidgetDelay, LongestFidgetDelay);
    EveryFrame([this] { FidgetInQueue(); });
    ApplyVisualsRandom(visitors.GetVisitorData(visitorId).VisualsSeed);
}

void VisitorView::Uninit() {
    LevelActor::Uninit();
    // The sit-down tween's callback captures this view, so it must not outlive it.
    Tweens::Kill(this);
    if (_navMeshMover) {
        _navMeshMover->Uninit();
    }
}

void VisitorView::ApplyVisualsRandom(std::int64_t seed) {
    // The look depends only on the seed, so a restored visitor looks as before. Digits are
    // consumed in a fixed order: the colour, then the single details, then the groups. Adding or
    // reordering details shifts the digits of those that follow.
    const auto digits = AppSystems::RandomSeedHelper::GetIntArrayReversed(seed);
    std::size_t used = 0;
    // A short seed runs out of digits and yields zeros, which means variant 0, details switched on
    // and the first option of each group.
    const auto nextDigit = [&] { return used < digits.size() ? digits[used++] : 0; };

    const int variant = ChoiceOf(nextDigit(), ColorVariantCount);
    for (const auto& renderer : _renderers) {
        // The four variants give offsets 0.25, 0.5, 0.75 and 1.
        renderer->SetTextureOffset({0, static_cast<float>(variant + 1) / ColorVariantCount});
    }
    for (const auto& detail : _randomStateObjects) {
        detail->SetActive(nextDigit() % 2 == 0);
    }
    for (const auto& group : _randomGroupsSingle) {
        // A group that can be empty gets one extra choice that matches no option. With three
        // options and digit 9, the choice is 3 and all three are hidden.
        const int shown = ChoiceOf(nextDigit(), static_cast<int>(group.Options.size()) + (group.CanBeEmpty ? 1 : 0));
        for (int index = 0; const auto& option : group.Options) {
            option->SetActive(index++ == shown);
        }
    }
}

void VisitorView::SetRestaurantConfiguration(const RestaurantConfigurationView& layout, bool isSpawn, bool immediate) {
    // A sit-down that went on beside the replayed walk would order a second time.
    Tweens::Kill(this);
    _restaurantConfigurationView = &layout;
    if (isSpawn) {
        PlaceAt(layout.VisitorSpawnPoint());
    }
    TryFindOrder();
    UpdateState(immediate);
}

void VisitorView::TryFindOrder() {
    // Once an order is found its id is kept for good, so a visitor never returns to the queue.
    if (IsInQueue()) {
        _orderId = _restaurant->Orders().GetOrderIdWithVisitorId(_visitorId);
    }
}

void VisitorView::UpdateState(bool immediate) {
    // Refreshed here and not each frame, so an upgraded speed shows in the animation from the next
    // update on. A speed of 2.5 gives 3.
    _animator->SetFloat("MoveSpeed", MoveSpeed() * MoveSpeedToAnimationMoveSpeedMultiplier);
    if (IsInQueue()) {
        UpdateQueueState(immediate);
    } else {
        UpdateOrderState(immediate);
    }
}

void VisitorView::UpdateQueueState(bool immediate) {
    const int index = _restaurant->Visitors().GetVisitorQueueIndex(_visitorId);
    // A negative index means that there is no queue place to go to. An unchanged one is skipped,
    // so that queue changes elsewhere do not restart the walk.
    if (index < 0 || index == _lastQueueIndex) {
        return;
    }
    _lastQueueIndex = index;
    const Transform& place = *_restaurantConfigurationView->EntranceQueuePoints().at(index);
    if (immediate) {
        PlaceAt(place);
        StandInQueue();
    } else {
        SetPose(Pose::Walking);
        _navMeshMover->MoveToPoint(place, MoveSpeed(), [this] { StandInQueue(); });
    }
}

void VisitorView::UpdateOrderState(bool immediate) {
    switch (const RestaurantOrderState state = _restaurant->Orders().GetOrderState(_orderId)) {
    case RestaurantOrderState::VisitorApproach:
        // An immediate approach is still played as a walk, starting from the head of the queue,
        // because the order only moves on when the sit-down ends.
        GoToTable(immediate);
        break;
    case RestaurantOrderState::HasRecipe:
    case RestaurantOrderState::IsCooking:
    case RestaurantOrderState::Eating:
        // In play the visitor has already sat down by itself, so only an immediate update has to
        // put it on the seat.
        if (immediate) {
            PlaceAtTable();
        }
        SetPose(state == RestaurantOrderState::Eating ? Pose::Eating : Pose::Sitting);
        break;
    case RestaurantOrderState::VisitorLeaving:
        Leave(immediate);
        break;
    case RestaurantOrderState::ReadyToDispose:
        if (immediate) {
            PlaceAt(*_restaurantConfigurationView->LeavePathPoints().back());
        }
        SetPose(Pose::Standing);
        break;
    default:
        FeaturesLogic::ThrowOutOfRange("state");
    }
}

void VisitorView::StandInQueue() {
    SetPose(Pose::Standing);
    SetRandomWaitQueueAnimation();
}

void VisitorView::GoToTable(bool fromQueueHead) {
    if (fromQueueHead) {
        PlaceAt(*_restaurantConfigurationView->EntranceQueuePoints().at(0));
    }
    SetPose(Pose::Walking);
    _navMeshMover->MoveToPoint(TablePoint(), MoveSpeed(), [this] { SitToPlaceAndMakeOrder(); });
}

void VisitorView::SitToPlaceAndMakeOrder() {
    SetPose(Pose::Sitting);
    // The tween carries this view as its id, which is what lets `Tweens::Kill(this)` find it. The
    // recipe is chosen on completion, not on arrival at the table.
    Tweens::Move(GetTransform(), TablePoint().Position() + _sitOffset, SitDownSeconds).SetId(this).OnComplete([this] {
        _restaurant->Orders().ChooseRecipe(_orderId);
    });
}

void VisitorView::PlaceAtTable() {
    PlaceAt(TablePoint());
    // Ends at the same spot as the sit-down tween, the table point plus the offset.
    GetTransform().SetPosition(TablePoint().Position() + _sitOffset);
}

void VisitorView::Leave(bool fromDoor) {
    const Route& way = _restaurantConfigurationView->LeavePathPoints();
    if (fromDoor) {
        PlaceAt(*way.at(0));
    }
    SetPose(Pose::Walking);
    // The route's points give the path, and its last point also gives the direction to face at the
    // end.
    _navMeshMover->MoveByPath(PositionsOf(way), way.back()->Rotation(), MoveSpeed(),
                              [this] { _restaurant->Orders().SetVisitorLeft(_orderId); });
}

void VisitorView::SetPose(Pose pose) {
    _animator->SetBool("Walk", pose == Pose::Walking);
    // Eating keeps "Sit" set as well, so going between sitting and eating changes only "Eat".
    _animator->SetBool("Sit", pose == Pose::Sitting || pose == Pose::Eating);
    _animator->SetBool("Eat", pose == Pose::Eating);
}

void VisitorView::FidgetInQueue() {
    // With a delay of 4 and the last try at 10 seconds, the next comes after 14. The time is noted
    // even if the draw then starts no animation.
    if (IsInQueue() && Time::Elapsed() - _lastTimeQueueAnimationTriggered > _queueAnimationTriggerRandomDelay) {
        SetRandomWaitQueueAnimation();
        _lastTimeQueueAnimationTriggered = Time::Elapsed();
    }
}

void VisitorView::SetRandomWaitQueueAnimation() {
    if (Random::Drawing().Range(0, 3) == 0) {
        _animator->SetTrigger("WaitQueue");
        _animator->SetFloat("WaitQueueBlend", static_cast<float>(Random::Drawing().Range(0, 3)));
        _animator->SetInteger("WaitSittingBlend", Random::Drawing().Range(0, 2));
    }
}

// The order names both the cook and the table at that cook's place, so this may only be called
// once the visitor has an order.
const Transform& VisitorView::TablePoint() const {
    const auto& order = _restaurant->Orders().GetOrderData(_orderId);
    return *_restaurantConfigurationView->CookPlaces().at(order.CookId)->TablePoints.at(order.TableId);
}

float VisitorView::MoveSpeed() const {
    return _restaurant->Upgrades().GetVisitorMoveSpeed();
}

void VisitorView::HandleOrderStateChanged(int orderId) {
    // Looks for an order first, since this event may concern the very order that takes the visitor
    // out of the queue. Without that, the id would still be -1 and the event would be ignored.
    TryFindOrder();
    if (orderId == _orderId) {
        UpdateState(false);
    }
}

void VisitorView::HandleVisitorsQueueChanged() {
    if (IsInQueue()) {
        UpdateState(false);
    }
}

void VisitorView::HandleOrderBillPaid(int orderId, double bill, bool tips) {
    // All visitor views hear of each bill, so those of other orders drop out here.
    if (orderId != _orderId) {
        return;
    }
    const Vector3 position = GetTransform().Position() + BillOffset;
    _vfx->ShowCurrencySoftEffectWorld(position);
    if (const auto screen = _screens->ScreenOnSceneWidgets()) {
        screen->ShowCurrencyChange({_context->MainDefs().GamePartCommon.CurrencyIdSoft, bill}, position,
                                   tips ? Ui::UiColors::ColorBonusTipsLabel : Color());
    }
}

} // namespace Game::FeaturesView
