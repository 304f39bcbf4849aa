#pragma once

#include "engine/render/models/model_renderer.h"

namespace Engine {

struct AnimatorController;
struct AnimatorTransition;

/// Runs a controller's states over the model on its object, or the first below it. A frame costs it only a clock and a
/// look at the transitions; poses are worked out when the model is drawn.
///
/// A parameter or a state that the controller does not have is an error.
class Animator : public Component, public PoseSource {
public:
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(std::string_view parameter, float value);
    /// It stays set until a transition uses it up.
    void SetTrigger(std::string_view parameter) { SetFloat(parameter, 1); }

    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    float GetFloat(std::string_view parameter) const;

    /// Starts a state from its beginning, with no fade.
    void Play(std::string_view state);
    const std::string& CurrentState() const;
    /// Those of the controller's states, in their order.
    std::vector<const AnimationClip*> Clips() const;

    void ComputePose(Pose& pose) const override;

private:
    struct Playback {
        int State = 0;
        /// How many times the state has played through.
        float Cycles = 0;
    };

    /// The two clips of a state that are mixed at present, and how much of the second.
    struct Mix {
        const AnimationClip* First;
        const AnimationClip* Second;
        float Share;
    };

    void OnFieldsRead() override;
    void OnLateFrame() override;

    Mix MixOf(int state) const;
    void Advance(Playback& playback, float seconds) const;
    bool Applies(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    void Sample(const Playback& playback, Pose& pose) const;

    Asset<AnimatorController> _controller;
    float _speed = 1;

    Handle<ModelRenderer> _renderer;
    /// For each state.
    std::vector<std::vector<const AnimationClip*>> _clips;
    std::vector<float> _values;
    bool _mayTransition = true;
    Playback _current;
    Playback _fading;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;

    NERILO_FIELDS(Animator, Component, _controller, _speed)
};

} // namespace Engine
