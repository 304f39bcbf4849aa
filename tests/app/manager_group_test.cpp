/*
 * Checks the order in which a group of managers is bound, started, stopped and unbound, also when
 * one of them fails to start. Three probes write each call into a shared list, together with the
 * number of probes bound at that moment, so a single comparison covers both the order and the
 * binding.
 */
#include "app/game_state/manager_group.h"
#include "services/game_state/logic_managers.h"

#include <gmock/gmock.h>

namespace AppSystems {
namespace {

using Core::DependencyScope;
using testing::ElementsAre;

// Global because the group creates the probes itself and the test has no way to hand them a list.
// The fixture clears it before each test.
std::vector<std::string> Calls;

/// Notes each call, and how many of the three are bound at that moment.
template <int Number>
struct Probe final : ILevelLogicManager {
    void Init() override { Note("Init"); }
    void PostInit() override { Note("PostInit"); }
    void Uninit() override { Note("Uninit"); }

    void Note(std::string_view call) const {
        const int bound = (DependencyScope::Game().TryResolve<Probe<1>>() != nullptr) +
                          (DependencyScope::Game().TryResolve<Probe<2>>() != nullptr) +
                          (DependencyScope::Game().TryResolve<Probe<3>>() != nullptr);
        // Recorded before the throw, so a failing Init still shows up in the list.
        Calls.push_back(fmt::format("{} {} of {}", call, Number, bound));
        if (call == "Init" && FailsToStart) {
            throw Engine::Exception("Burnt");
        }
    }

    // Each instantiation has its own flag, so setting it for Probe<2> leaves the others alone.
    static inline bool FailsToStart = false;
};

class ManagerGroupTest : public testing::Test {
protected:
    ManagerGroupTest() {
        Calls.clear();
        _group.Add<Probe<1>>();
        _group.Add<Probe<2>>();
        _group.Add<Probe<3>>();
    }
    ~ManagerGroupTest() override {
        // The flag is static and would otherwise make the next test's Init fail too.
        Probe<2>::FailsToStart = false;
        DependencyScope::Game().UnbindAll();
    }

    ManagerGroup<ILevelLogicManager> _group;
};

TEST_F(ManagerGroupTest, AllAreBoundBeforeTheFirstStartsAndEachPhaseKeepsTheOrder) {
    _group.Init();
    _group.PostInit();
    _group.Uninit();

    // The falling count during Uninit shows that each probe is unbound after its own call and
    // before the next: 3, then 2, then 1.
    EXPECT_THAT(Calls, ElementsAre("Init 1 of 3", "Init 2 of 3", "Init 3 of 3", "PostInit 1 of 3", "PostInit 2 of 3",
                                   "PostInit 3 of 3", "Uninit 1 of 3", "Uninit 2 of 2", "Uninit 3 of 1"));
    EXPECT_FALSE(DependencyScope::Game().TryResolve<Probe<3>>());
}

TEST_F(ManagerGroupTest, AfterAFailedStartOnlyThoseThatStartedAreStoppedAndNoneStaysBound) {
    Probe<2>::FailsToStart = true;
    EXPECT_THROW(_group.Init(), Engine::Exception);
    _group.Uninit();
    // A second Uninit must add no calls.
    _group.Uninit();

    // The second probe threw and the third was not reached, so just the first is stopped, while
    // the three are still bound.
    EXPECT_THAT(Calls, ElementsAre("Init 1 of 3", "Init 2 of 3", "Uninit 1 of 3"));
    EXPECT_FALSE(DependencyScope::Game().TryResolve<Probe<1>>() || DependencyScope::Game().TryResolve<Probe<2>>() ||
                 DependencyScope::Game().TryResolve<Probe<3>>());
}

} // namespace
} // namespace AppSystems
