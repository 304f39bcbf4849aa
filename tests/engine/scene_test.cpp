/*
 * Checks the life of objects and components, scene loading and templates. Two small components
 * serve as instruments: one logs its callbacks into a shared list and can run a function each
 * frame, the other holds a reference that content has to supply. Tests build objects from JSON,
 * advance the engine by steps or time and compare the list, the handles or the error messages with
 * what they expect.
 */
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Shared by all probes, since those created from content can't be handed a list of their own. The
// fixture empties it before a test.
std::vector<std::string> Calls;

// Writes the object's name and the callback's into the shared list, so the order can be checked
// across objects. Frames aren't logged, as their number would swamp the list.
class Probe : public Component {
public:
    std::function<void()> EachFrame;
    int Size = 0;
    Color Tint;
    OptionalHandle<Object> Other;

private:
    void Note(const char* call) const { Calls.push_back(GetObject().Name() + " " + call); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnFrame() override {
        if (EachFrame) {
            EachFrame();
        }
    }

    // The fields listed here can be set from templates; EachFrame isn't among them and has to be
    // assigned in code.
    NERILO_FIELDS(Probe, Component, Size, Tint, Other)
};
NERILO_REGISTER_COMPONENT(Probe)

struct Pointer : Component {
    // Content calls it "target". When left out it is filled by a child of that name, as in Row
    // below, and if none is found instantiation fails. An OptionalHandle may stay empty instead.
    Handle<Probe> _target;
    NERILO_FIELDS(Pointer, Component, _target)
};
NERILO_REGISTER_COMPONENT(Pointer)

struct SceneTest : testing::Test, Testing::TestEngine {
    SceneTest() { Calls.clear(); }
};

TEST_F(SceneTest, CallbacksWaitForTheFirstActivationAndRunInOrder) {
    Object& parent = Instantiate(R"({"active": false, "children": [{"name": "A", "Probe": {}}]})");
    // An inactive parent holds back even the created callback, not just the enabled one.
    Step();
    EXPECT_TRUE(Calls.empty());

    parent.SetActive(true);
    // The second step shows that started comes once; enabling the object again doesn't repeat it
    // either.
    Step(2);
    parent.SetActive(false);
    parent.SetActive(true);
    Destroy(parent);
    // Destroy takes effect in the next step, so its callbacks aren't in the list yet. The exchange
    // empties the list for the second check.
    EXPECT_THAT(std::exchange(Calls, {}),
                ElementsAre("A created", "A enabled", "A started", "A disabled", "A enabled"));
    Step();
    EXPECT_THAT(Calls, ElementsAre("A disabled", "A destroyed"));
}

TEST_F(SceneTest, AnObjectMayDestroyItsParentInsideItsOwnFrame) {
    Object& parent = Instantiate(R"({"children": [{"name": "A", "Probe": {}}, {"name": "B", "Probe": {}}]})");
    const Handle<Probe> first = parent.Find("A")->FindComponent<Probe>();
    // The plain pointer is written to after the parent's destruction, so the component's memory
    // has to last until its own callback returns. A handle would refuse the access, as the end of
    // the test shows.
    first->EachFrame = [&parent, probe = first.Get()] {
        DestroyImmediate(parent);
        probe->Size = 1;
    };
    // B comes after A in the same frame, so the loop over components must skip those destroyed
    // meanwhile.
    parent.Find("B")->GetComponent<Probe>().EachFrame = [] { FAIL() << "A destroyed component had a frame"; };
    Step(2);
    EXPECT_FALSE(first);
    EXPECT_THROW(first->Size = 2, Exception);
}

TEST_F(SceneTest, ATimedDestroyWaits) {
    const Handle<Object> object = &Object::Create("A");
    Destroy(*object, 1);
    // At 0.9 s the one-second delay is still running; at 1.1 s it is over.
    Wait(0.9);
    EXPECT_TRUE(object);
    Wait(0.2);
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, AnErrorInACallbackIsReportedWithItsTraceAndTheFrameGoesOn) {
    std::string trace;
    // Declared after the text it helps to fill, so it is destroyed first and the subscription ends
    // while that text still exists.
    const Lifetime lifetime;
    Log::OnMessage().Subscribe(lifetime.GetToken(), [&](auto&, const std::string& text, auto) { trace = text; });
    bool reached = false;
    Object::Create("A").AddComponent<Probe>().EachFrame = [] { std::ignore = std::vector<int>().at(1); };
    // B runs after A has thrown, so reaching it shows that an error stops one callback and not the
    // frame.
    Object::Create("B").AddComponent<Probe>().EachFrame = [&] { reached = true; };
    Step();
    EXPECT_TRUE(reached);
    // Taking the exceptions also removes them from the engine's record, so the expected error
    // isn't left over.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("out_of_range")));
    EXPECT_THAT(trace, HasSubstr("Runtime::Step"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Object& parent = Instantiate(R"({"Transform": {"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2}})");
    Object& kept = Instantiate(R"({"Transform": {"position": [0, 0, 1]}})");
    Object& moved = Instantiate(R"({"Transform": {"position": [0, 0, 1]}})");
    kept.SetParent(&parent);
    // The local position (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // moved by 1 to (3, 0, 0). The kept object stays at (0, 0, 1) with a world scale of 1.
    moved.SetParent(&parent, false);
    EXPECT_LT(glm::distance(kept.GetTransform().Position(), Vector3(0, 0, 1)), 1e-5);
    EXPECT_LT(glm::distance(kept.GetTransform().WorldScale(), Vector3(1)), 1e-5);
    EXPECT_LT(glm::distance(moved.GetTransform().Position(), Vector3(3, 0, 0)), 1e-5);
    // The kept object is already a child of this parent, so the link would close a circle.
    EXPECT_THROW(parent.SetParent(&kept), InvalidOperationException);
}

TEST_F(SceneTest, ScenesLoadOverFramesAndSpareWhatIsKept) {
    AddContent("scenes/One.json", R"({"children": [{"name": "Kept"}, {"name": "Lost"}]})");
    AddContent("scenes/Two.json", R"({"children": [{"name": "A", "Probe": {}}]})");
    Scenes::Load("One");
    Scenes::KeepAcrossLoads(*Scenes::FindByName("Kept"));

    // Additive loading leaves scene One in place. The work is spread over frames, so it can't be
    // done before a step.
    const auto load = Scenes::LoadAsync("Two", LoadSceneMode::Additive);
    EXPECT_FALSE(load->IsDone());
    Step(2);
    EXPECT_TRUE(load->IsDone());
    EXPECT_THAT(Calls, testing::Contains("A created"));

    Scenes::UnloadAsync("Two");
    // A missing scene doesn't throw here; the error is left in the operation, and "Lost" must
    // still be there afterwards.
    const auto missing = Scenes::LoadAsync("Missing");
    Step(2);
    EXPECT_TRUE(missing->Error);
    EXPECT_FALSE(Scenes::FindByName("A"));
    EXPECT_TRUE(Scenes::FindByName("Lost"));

    // A plain load replaces the scene, so "Lost" goes while the object marked earlier stays.
    Scenes::Load("Two");
    EXPECT_FALSE(Scenes::FindByName("Lost"));
    EXPECT_TRUE(Scenes::FindByName("Kept"));
}

TEST_F(SceneTest, AUsedTemplateTakesOverridesAndKeepsItsOwnReferences) {
    AddContent("templates/Row.json",
               R"({"Pointer": {}, "children": [{"name": "Target", "Probe": {"Size": 1, "Tint": "white/0.5"}}]})");
    // Both rows leave their own target unset, so each must find the Probe in its own copy: sizes 1
    // and 2. The override for "Second" changes Size and Other but leaves the template's Tint, and
    // its path "Row/Target" leads to the first row.
    const Object& list = Instantiate(R"({"children": [
        {"use": "Row"},
        {"use": "Row", "name": "Second", "set": {"Target": {"Probe": {"Size": 2, "Other": "Row/Target"}}}}]})");
    const auto first = list.Find("Row")->GetComponent<Pointer>()._target;
    const auto second = list.Find("Second")->GetComponent<Pointer>()._target;
    EXPECT_EQ(first->Size, 1);
    EXPECT_EQ(second->Size, 2);
    EXPECT_EQ(second->Tint, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(second->Other.Get(), &first->GetObject());
}

TEST_F(SceneTest, ABadTemplateNamesItsFileAndField) {
    // Between them the cases fail at parsing, at reading fields and at linking references. The
    // path "." means the object itself, which has a Pointer but no Probe, and the last template
    // uses itself as a child.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Probe": )", "parse error"},
        {R"({"Nothing": {}})", "Nothing: there is no such component"},
        {R"({"Probe": {"Weight": 1}})", "Probe.Weight"},
        {R"({"Probe": {"Size": "big"}})", "Probe.Size: expected a whole number"},
        {R"({"Probe": {"Tint": "plaid"}})", "not a colour"},
        {R"({"children": [{"name": "A", "Pointer": {}}]})", "object \"Bad/A\", field Pointer.target"},
        {R"({"Pointer": {"target": "."}})", "has no Probe"},
        {R"({"children": [{"use": "Bad"}]})", "needs itself"},
    };
    for (const auto& [text, problem] : cases) {
        AddContent("templates/Bad.json", text);
        // All cases share one name, so the template loaded before has to be dropped or the new
        // text wouldn't be read.
        Assets::UnloadUnused();
        // The qualified name picks the namespace's function; the fixture inherits a member of the
        // same name that would hide it.
        EXPECT_THAT([] { Engine::Instantiate(*Assets::Load<Template>("Bad")); },
                    ThrowsMessage<ContentException>(AllOf(HasSubstr("templates/Bad.json"), HasSubstr(problem))));
    }
    // Some cases fail after objects were begun, and those must not remain in the scene.
    EXPECT_TRUE(Scenes::Roots().empty());
}

} // namespace
} // namespace Engine
