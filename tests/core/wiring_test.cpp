/*
 * Covers how the program's parts are tied together: managers that start and stop in order, scopes
 * that hand out shared or fresh objects, and subscriptions that are undone as a group. The manager
 * tests write each step into one text and compare it whole, so a change of order shows up. The
 * injection tests use the global scopes, and the subscription tests go as far as destroying the
 * event and a listener in the middle of a call.
 */
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "core/managers/base_managers_container.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Core {

// Left without a definition, so that resolving it and naming it in the message must work for an
// incomplete type, to which typeid cannot be applied.
class OnlyDeclared;

namespace {

using testing::EndsWith;
using testing::ThrowsMessage;

// The letter makes each service a type of its own, which lets one container hold several although
// it refuses a repeated type.
template <char Letter>
struct Service : BaseManager {
    explicit Service(std::string& trace, bool fails = false) : Trace(trace), Fails(fails) {}
    // The throw is one branch of the conditional, so a failing service leaves no mark in the
    // trace.
    void Init() override { Fails ? throw Engine::Exception("no") : Trace += {'+', Letter}; }
    void Uninit() override { Trace += {'-', Letter}; }

    std::string& Trace;
    bool Fails;
};

struct Container : BaseManagersContainer {
    using BaseManagersContainer::RegisterManager;

    void PreInit() override {
        RegisterManager(std::make_unique<Service<'a'>>(Trace));
        RegisterManager(std::make_unique<Service<'b'>>(Trace));
        // LastFails is read while the managers are registered, so it must be set before
        // InitManager.
        RegisterManager(std::make_unique<Service<'c'>>(Trace, LastFails));
    }
    void PostInit() override { Trace += " up "; }
    void PreUninit() override { Trace += " down "; }
    void PostUninit() override { Trace += "."; }

    std::string Trace;
    bool LastFails = false;
};

TEST(Managers, StartInOrderStopInReverseAndRefuseRepeats) {
    Container container;
    container.InitManager();
    EXPECT_THAT([&] { container.InitManager(); }, ThrowsMessage<Engine::Exception>(EndsWith(", already inited")));
    // The object is new, but its type is already registered, and that is what counts.
    EXPECT_THAT([&] { container.RegisterManager(std::make_unique<Service<'a'>>(container.Trace)); },
                ThrowsMessage<Engine::Exception>(EndsWith(" already registered")));
    container.UninitManager();
    EXPECT_THROW(container.UninitManager(), Engine::Exception);
    EXPECT_EQ(container.Trace, "+a+b+c up  down -c-b-a.");
}

TEST(Managers, AFailedStartRollsBackOnlyWhatStarted) {
    Container container;
    container.LastFails = true;
    EXPECT_THROW(container.InitManager(), Engine::Exception);
    // A failed start does not clean up by itself; the caller has to ask for it. The trace then has
    // no " up ", since PostInit was not reached, and no -c, since that service had not started.
    container.RollBackFailedInit();
    EXPECT_EQ(container.Trace, "+a+b down -b-a.");
}

struct IFirst {
    virtual ~IFirst() = default;
};
struct ISecond {
    virtual ~ISecond() = default;
};
// With two polymorphic bases the ISecond part usually lies at another address than the whole
// object, so a binding has to convert the pointer and not merely keep its address.
struct Both : IFirst, ISecond {};

TEST(Injection, FindsSharedObjectsUpwardsAndMakesTransientsAnew) {
    Both both;
    DependencyScope::Application().Bind<ISecond>(&both);
    DependencyScope::Application().BindTransient<std::string>("fresh");
    // Given an ISecond pointer, this binds under the type the object really has, which is why
    // exact is found below.
    DependencyScope::Game().BindByRuntimeType<ISecond>(&both);

    ISecond* second = nullptr;
    const Both* exact = nullptr;
    Owned<std::string> mine;
    Owned<std::string> yours;
    // second is not bound in the game scope under that type and comes from the application scope
    // above it. Each Owned gets an object of its own.
    DependencyScope::Game().Inject(second, exact, mine, yours);
    EXPECT_EQ(second, &both);
    EXPECT_EQ(exact, &both);
    EXPECT_EQ(*mine, "fresh");
    EXPECT_NE(mine, yours);
    // The application scope knows the object only as ISecond, and the search does not go down into
    // the game scope.
    EXPECT_EQ(DependencyScope::Application().TryResolve<Both>(), nullptr);

    DependencyScope::Game().UnbindByRuntimeType(second);
    EXPECT_EQ(DependencyScope::Game().TryResolve<Both>(), nullptr);
    // The scopes are shared by the whole process, so bindings to the local object must not outlive
    // this test.
    DependencyScope::Clear();
    EXPECT_EQ(DependencyScope::Game().TryResolve<ISecond>(), nullptr);
}

TEST(Injection, NamesWhatIsMissing) {
    OnlyDeclared* missing = nullptr;
    EXPECT_THAT([&] { DependencyScope::Game().Inject(missing); },
                ThrowsMessage<DependencyException>("Core.OnlyDeclared is not bound as an instance"));
}

struct Listener {
    void Add(int amount) { Sum += amount; }
    void Count() { ++Calls; }

    int Sum = 0;
    int Calls = 0;
    // Declared last and so destroyed first, while the counters its handlers write to still exist.
    GameSubscribeAggregator Subscriptions;
};

TEST(Subscriptions, AreRemovedByHandlerOrAllAtOnce) {
    GameEvent<int> event;
    Listener listener;
    listener.Subscriptions.ListenGameEvent(event, &listener, &Listener::Add);
    listener.Subscriptions.ListenGameEvent(event, &listener, &Listener::Add);
    listener.Subscriptions.ListenGameEvent(event, &listener, &Listener::Count);
    event.Invoke(3);
    // One removal drops both subscriptions of Add. The sum stays at 3 + 3, while Count is called a
    // second time.
    listener.Subscriptions.RemoveSubscription(event, &listener, &Listener::Add);
    event.Invoke(100);
    EXPECT_EQ(listener.Sum, 6);
    EXPECT_EQ(listener.Calls, 2);

    bool undone = false;
    listener.Subscriptions.AddSubscription(&undone, [&] { undone = true; });
    listener.Subscriptions.ClearSubscriptions();
    EXPECT_TRUE(undone);
    EXPECT_FALSE(event.HasSubscribers());
}

// The second notifier's undos wait for the first's, so a failing one holds them back, for the next clear.
TEST(Subscriptions, AreClearedNotifierByNotifierAndAFailedUndoKeepsWhatIsLeft) {
    std::string undone;
    bool stuck = true;
    const int first = 0;
    const int second = 0;
    SubscribeAggregator subscriptions;
    const auto undo = [&](std::string name) { return [&undone, name] { undone += name; }; };
    subscriptions.AddSubscription(&first, undo("a"));
    subscriptions.AddSubscription(&second, undo("b"));
    subscriptions.AddSubscription(&first, [&] {
        undone += "!";
        if (stuck) {
            throw Engine::Exception("stuck");
        }
    });
    subscriptions.AddSubscription(&second, undo("c"));

    EXPECT_THROW(subscriptions.ClearSubscriptions(), Engine::Exception);
    // The undo named a has run and is forgotten, and the next one throws. It stays in the list
    // together with b and c, so the next clear starts with it again and the one after that finds
    // nothing.
    EXPECT_EQ(undone, "a!");
    stuck = false;
    subscriptions.ClearSubscriptions();
    subscriptions.ClearSubscriptions();
    EXPECT_EQ(undone, "a!!bc");
}

TEST(Subscriptions, ToControlsMayStartWithThePresentValue) {
    Testing::TestEngine engine;
    Engine::Object& object = engine.Instantiate(R"({"RectTransform": {}, "Toggle": {}, "Slider": {}, "children": [
        {"name": "Checkmark"}, {"name": "Fill", "Image": {}}, {"name": "Handle", "RectTransform": {}}]})");
    auto& toggle = object.GetComponent<Engine::Toggle>();
    auto& slider = object.GetComponent<Engine::Slider>();
    slider.SetValue(0.5f);

    std::string heard;
    SubscribeAggregator subscriptions;
    subscriptions.ListenToggle(toggle, [&](bool on) { heard += on ? "on " : "off "; });
    // The last argument asks for the present value at once, which puts 0.5 first. The toggle was
    // subscribed without it and is heard only on a change.
    subscriptions.ListenSlider(slider, [&](float value) { heard += fmt::format("{} ", value); }, true);
    toggle.SetOn(true);
    slider.SetValue(1);
    subscriptions.ClearSubscriptions();
    toggle.SetOn(false);
    slider.SetValue(0);
    EXPECT_EQ(heard, "0.5 on 1 ");
}

TEST(Subscriptions, EitherSideMayGoInsideInvoke) {
    auto event = std::make_unique<GameEvent<int>>();
    auto doomed = std::make_unique<Listener>();
    Listener survivor;
    // Subscribed first, so it runs first and takes away both the next listener and the event
    // itself. Invoke must then skip the dead listener, still reach the third handler with 7, and
    // no longer touch the event. The survivor's own subscriptions are later dropped without an
    // event to leave.
    survivor.Subscriptions.ListenGameEvent(*event, [&] {
        doomed.reset();
        event.reset();
    });
    doomed->Subscriptions.ListenGameEvent(*event, [] { FAIL(); });
    survivor.Subscriptions.ListenGameEvent(*event, &survivor, &Listener::Add);
    event->Invoke(7);
    EXPECT_EQ(survivor.Sum, 7);
}

} // namespace
} // namespace Core
