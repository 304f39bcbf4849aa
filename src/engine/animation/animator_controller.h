#pragma once

#include "engine/assets/assets.h"

namespace Engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
};

struct AnimatorState {
    std::string Name;
    /// Clips of the model. With several, the blend parameter's value, from 0 up, mixes the two that it lies between.
    std::vector<std::string> Clips;
    std::optional<int> BlendParameter;
    /// Otherwise the state holds its last pose.
    bool Loop = true;
    float Speed = 1;
    /// Multiplies the speed.
    std::optional<int> SpeedParameter;
};

struct AnimatorCondition {
    enum class Comparison { Equal, NotEqual, Less, Greater };

    bool HoldsFor(float value) const;

    int Parameter = 0;
    Comparison Test = Comparison::NotEqual;
    float Value = 0;
};

struct AnimatorTransition {
    bool Leaves(int state) const;

    /// Empty for every state but `To`.
    std::vector<int> From;
    int To = 0;
    std::vector<AnimatorCondition> Conditions;
    /// Waits until the state has played through once.
    bool AtEnd = false;
    float FadeSeconds = 0.15f;
};

/// A state machine over a model's clips, from animators/NAME.json (see docs/content.md). It starts in its first state.
struct AnimatorController {
    static std::shared_ptr<AnimatorController> Load(const std::string& name);

    /// These two throw if there is none of that name.
    int ParameterIndex(std::string_view name) const;
    int StateIndex(std::string_view name) const;

    std::string Name;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    /// The first that applies is taken.
    std::vector<AnimatorTransition> Transitions;
};

} // namespace Engine
