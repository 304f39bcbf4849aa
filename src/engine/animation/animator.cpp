/*
 * Plays the states of a controller over a model and gives the renderer its pose. OnFieldsRead
 * resolves clip names and sets up one float per parameter; the setters, whatever their type, write
 * to those floats. Each late frame moves the clocks of the current and the fading state on and
 * takes at most one transition. ComputePose later reads those clocks and changes none of them, so
 * drawing does not move the animation.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/base/time.h"
#include "engine/render/models/model.h"
#include "engine/scene/component_registry.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(Animator)

void Animator::OnFieldsRead() {
    _renderer = GetObject().FindComponentInChildren<ModelRenderer>(true);
    if (!_controller || !_renderer) {
        throw ContentException("\"{}\": Animator needs a controller, and a ModelRenderer on or below its object",
                               GetObject().Path());
    }
    // Filled in the order of the states, so a state's index serves for _clips too. The pointers
    // lead into the renderer's model and are valid only as long as its clips are.
    for (const AnimatorState& state : _controller->States) {
        auto& clips = _clips.emplace_back();
        for (const std::string& clip : state.Clips) {
            clips.push_back(&_renderer->GetModel().Clip(clip));
        }
    }
    // Has to come before the loop below, which would otherwise write to an empty vector.
    _values.assign(_controller->Parameters.size(), 0);
    // Until the game sets a speed, the state plays as it was made.
    for (const AnimatorState& state : _controller->States) {
        if (state.SpeedParameter) {
            _values[*state.SpeedParameter] = 1;
        }
    }
    _renderer->SetPoseSource(this);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    _values[_controller->ParameterIndex(parameter)] = value;
    _mayTransition = true;
}

float Animator::GetFloat(std::string_view parameter) const {
    return _values[_controller->ParameterIndex(parameter)];
}

void Animator::Play(std::string_view state) {
    _current = {_controller->StateIndex(state)};
    _fadeLeft = 0;
    _mayTransition = true;
}

const std::string& Animator::CurrentState() const {
    return _controller->States[_current.State].Name;
}

std::vector<const AnimationClip*> Animator::Clips() const {
    std::vector<const AnimationClip*> all;
    for (const auto& clips : _clips) {
        all.insert(all.end(), clips.begin(), clips.end());
    }
    return all;
}

void Animator::OnLateFrame() {
    if (!_renderer) {
        return;
    }
    const float seconds = Time::DeltaTime() * _speed;
    if (_fadeLeft > 0) {
        // The fade runs on the scaled time as well: at a _speed of 2, a fade of 0.2 seconds lasts
        // 0.1.
        _fadeLeft -= seconds;
        Advance(_fading, seconds);
    }
    const bool hadEnded = _current.Cycles >= 1;
    Advance(_current, seconds);
    // Transitions are searched only after a change or on the frame when the state first completes.
    // The exchange stands first so that the flag is cleared either way; Take sets it again, so a
    // chain of transitions moves one state per frame.
    if (std::exchange(_mayTransition, false) || (!hadEnded && _current.Cycles >= 1)) {
        const auto& transitions = _controller->Transitions;
        const auto next = std::ranges::find_if(transitions, [this](const auto& each) { return Applies(each); });
        if (next != transitions.end()) {
            Take(*next);
        }
    }
}

Animator::Mix Animator::MixOf(int state) const {
    const auto& clips = _clips[state];
    const auto& parameter = _controller->States[state].BlendParameter;
    // With three clips, a value of 1.25 mixes clips 1 and 2 with a share of 0.25, and 5 is limited
    // to 2, giving clip 2 alone. fmax returns 0 for a NaN, which keeps the index in range.
    const float place = parameter ? std::fmin(std::fmax(_values[*parameter], 0.0f), float(clips.size() - 1)) : 0;
    const float first = std::floor(place);
    return {clips[static_cast<std::size_t>(first)], clips[static_cast<std::size_t>(std::ceil(place))], place - first};
}

void Animator::Advance(Playback& playback, float seconds) const {
    const AnimatorState& state = _controller->States[playback.State];
    const Mix mix = MixOf(playback.State);
    const float length = Lerp(mix.First->Length, mix.Second->Length, mix.Share);
    const float speed = state.Speed * (state.SpeedParameter ? _values[*state.SpeedParameter] : 1);
    // Clips of 1 and 2 seconds at a share of 0.25 last 1.25, so 0.1 seconds at speed 1 adds 0.08.
    // A pose without length counts as played through at once, which avoids dividing by zero and
    // lets AtEnd transitions go.
    playback.Cycles += length > 0 ? seconds * speed / length : 1;
    // Only whether it has played through matters, and a count that grew for hours would lose its precision.
    if (playback.Cycles >= 2) {
        // A count of 2.3 becomes 1.3: the phase is kept, and so is the fact that the state has
        // ended.
        playback.Cycles = 1 + glm::fract(playback.Cycles);
    }
}

bool Animator::Applies(const AnimatorTransition& transition) const {
    return transition.Leaves(_current.State) && (!transition.AtEnd || _current.Cycles >= 1) &&
           std::ranges::all_of(transition.Conditions, [this](const AnimatorCondition& condition) {
               return condition.HoldsFor(_values[condition.Parameter]);
           });
}

void Animator::Take(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.Conditions) {
        // Only triggers named by the transition taken are used up; others stay set for a later
        // one.
        if (_controller->Parameters[condition.Parameter].Type == AnimatorParameterType::Trigger) {
            _values[condition.Parameter] = 0;
        }
    }
    // Of a fade that is cut short, the state that shows more is the one to fade from.
    if (_fadeLeft <= _fadeSeconds / 2) {
        // With 0.05 of 0.2 seconds left, the current state shows 75% and becomes the one to fade
        // from; with 0.15 left, the older one stays. This must happen before _current is replaced.
        _fading = _current;
    }
    _current = {transition.To};
    _fadeLeft = _fadeSeconds = transition.FadeSeconds;
    _mayTransition = true;
}

void Animator::ComputePose(Pose& pose) const {
    Sample(_current, pose);
    if (_fadeLeft > 0) {
        static Pose fading;
        Sample(_fading, fading);
        // The share falls from 1 towards 0. The check above also keeps a zero fade time from being
        // a divisor.
        BlendPose(pose, fading, _fadeLeft / _fadeSeconds);
    }
}

void Animator::Sample(const Playback& playback, Pose& pose) const {
    const bool loops = _controller->States[playback.State].Loop;
    // At 1.3 cycles a looping state is at 0.3, while one that does not loop stays at 1, its last
    // pose.
    const float phase = loops ? glm::fract(playback.Cycles) : Clamp01(playback.Cycles);
    const Mix mix = MixOf(playback.State);
    _renderer->GetModel().GetRestPose(pose);
    mix.First->Sample(phase * mix.First->Length, pose);
    if (mix.Share > 0) {
        static Pose second;
        _renderer->GetModel().GetRestPose(second);
        // Both clips use the same phase, each scaled by its own length, so they stay in step: at
        // 0.5, clips of 1 and 2 seconds are read at 0.5 and 1.
        mix.Second->Sample(phase * mix.Second->Length, second);
        BlendPose(pose, second, mix.Share);
    }
}

} // namespace Engine
