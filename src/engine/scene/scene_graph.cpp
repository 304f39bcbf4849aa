/*
 * Calls components' frame callbacks from one list per phase and takes objects out of the tree.
 * Enlist fills the lists when a component goes live, and RunPhase drops it once it is gone, off or
 * has nothing to do in that phase. Destruction has two halves: DestroyNow runs the callbacks and
 * ends the handles at once, while the memory is released at the end of the frame.
 */
#include "engine/scene/scene_graph.h"

#include "engine/base/deferred_release.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"

#include <array>

namespace Engine {
namespace {

struct Sentence {
    Handle<Object> Target;
    double Due = 0;
};

std::array<std::vector<Handle<Component>>, 4> Phases;
std::vector<Sentence> DoomedObjects;
float FixedStepDebt = 0;

} // namespace

void SceneGraph::Enlist(Component& component) {
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        // A component with bit 0 skipped and bit 2 listed has mask 5, so it joins only phases 1
        // and 3; this keeps it from being listed twice.
        if (((component._skippedPhases | component._listedPhases) & 1 << phase) == 0) {
            component._listedPhases |= 1 << phase;
            Phases.at(phase).emplace_back(&component);
        }
    }
}

void SceneGraph::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    auto& listed = Phases.at(phase);
    // By index, since a callback may enlist more.
    for (std::size_t index = 0; index < listed.size(); ++index) {
        Component* component = listed[index].Get();
        if (component == nullptr || !component->_live) {
            continue;
        }
        if (phase == Component::StartPhase) {
            // Marked before the call: OnStarted runs once, and the skipped start bit doubles as
            // the sign, checked below, that the component has started.
            component->Skip(phase);
        }
        if (component->Skips(Component::StartPhase)) {
            Log::Guard([&] { (component->*callback)(); });
        }
    }
    std::erase_if(listed, [phase](const Handle<Component>& component) {
        if (component && component->_live && !component->Skips(phase)) {
            return false;
        }
        // Clearing the bit lets Enlist add the component again when it next goes live.
        if (component) {
            component->_listedPhases &= ~(1 << phase);
        }
        return true;
    });
}

void SceneGraph::RunFrame() {
    RunPhase(Component::StartPhase, &Component::OnStarted);
    // With a fixed step of 0.02 and no debt, a frame of 0.05 runs two steps and carries 0.01 over;
    // a short frame may run none.
    for (FixedStepDebt += Time::DeltaTime(); FixedStepDebt >= Time::FixedDeltaTime;) {
        FixedStepDebt -= Time::FixedDeltaTime;
        RunPhase(Component::FixedStepPhase, &Component::OnFixedStep);
    }
    RunPhase(Component::FramePhase, &Component::OnFrame);
}

void SceneGraph::RunLateFrame() {
    // Components that went live during OnFrame start here, before their first OnLateFrame.
    RunPhase(Component::StartPhase, &Component::OnStarted);
    RunPhase(Component::LateFramePhase, &Component::OnLateFrame);
}

void SceneGraph::Announce(const std::function<void(Component&)>& callback) {
    for (Component* component : Scenes::FindAllOfType<Component>()) {
        if (component->_created && !component->_retired) {
            Log::Guard([&] { callback(*component); });
        }
    }
}

void SceneGraph::AnnouncePause(bool paused) {
    Announce([paused](Component& component) { component.OnPaused(paused); });
}

void SceneGraph::AnnounceFocus(bool focused) {
    Announce([focused](Component& component) { component.OnFocusChanged(focused); });
}

void SceneGraph::AnnounceQuit() {
    Announce([](Component& component) { component.OnQuitting(); });
}

void SceneGraph::DestroyLater(Object& object, float delaySeconds) {
    DoomedObjects.push_back({&object, Time::Elapsed() + delaySeconds});
}

void SceneGraph::MarkDying(Object& object, std::vector<Object*>& dying) {
    object._dying = true;
    dying.push_back(&object);
    for (const auto& child : object._children) {
        MarkDying(*child, dying);
    }
}

void SceneGraph::DestroyNow(Object& object) {
    if (object._dying) {
        return;
    }
    std::vector<Object*> dying;
    // The whole subtree is marked before the callbacks run, so they cannot add children to it or
    // destroy part of it a second time.
    MarkDying(object, dying);
    for (Component* component : object.FindComponentsInChildren<Component>(true)) {
        component->Retire();
    }
    for (Object* dead : dying) {
        dead->_lifetime.End();
        dead->_activeInHierarchy = false;
        for (const auto& component : dead->_components) {
            component->_lifetime.End();
        }
    }
    ReleaseAtFrameEnd(object.Detach());
    Object::AnnounceChildrenChanged(std::exchange(object._parent, nullptr));
}

void SceneGraph::DestroyDue() {
    // By index, since a callback may doom more.
    for (std::size_t index = 0; index < DoomedObjects.size(); ++index) {
        if (const Sentence& sentence = DoomedObjects[index]; sentence.Target && sentence.Due <= Time::Elapsed()) {
            DestroyNow(*sentence.Target);
        }
    }
    // An object doomed twice is destroyed by the sentence that falls due first; the other is left
    // with an empty handle and goes here.
    std::erase_if(DoomedObjects, [](const Sentence& sentence) { return !sentence.Target; });
}

void SceneGraph::Reset() {
    // Detaching shortens Roots, and roots that a callback adds meanwhile are taken too.
    while (!Roots.empty()) {
        DestroyNow(*Roots.back());
    }
    Phases = {};
    DoomedObjects.clear();
    FixedStepDebt = 0;
}

} // namespace Engine
