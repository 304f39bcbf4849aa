/*
 * Reads an animator's JSON into a controller and answers the questions the Animator asks about it.
 * Names in the file are turned into indices while loading, so at run time conditions and
 * transitions work with numbers alone. That makes the order fixed: parameters, then states, which
 * refer to parameters, then transitions, which refer to both. Unknown keys and undeclared names
 * are reported against the node that holds them.
 */
#include "engine/animation/animator_controller.h"

#include "engine/assets/field_reader.h"

#include <charconv>

namespace Engine {

BOOST_DESCRIBE_ENUM(AnimatorParameterType, Bool, Int, Float, Trigger)

namespace {

using Comparison = AnimatorCondition::Comparison;

// Returns the first match, so a later item with the same name cannot be reached by name. The -1
// for a missing name has to be checked before it is used as an index.
template <typename T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::Name);
    return found != items.end() ? static_cast<int>(found - items.begin()) : -1;
}

/// The place of an item that a file names, blaming `node` when there is none.
template <typename T>
int Resolve(const std::vector<T>& items, const DataNode& node, std::string_view name) {
    const int index = IndexOf(items, name);
    if (index < 0) {
        node.Fail(fmt::format("\"{}\" is not declared", name));
    }
    return index;
}

// Leaves the value untouched when the key is missing, so the default set by the caller or the
// struct stands.
template <typename T>
void ReadOptional(const DataNode& node, std::string_view key, T& value) {
    if (const auto member = node.Find(key)) {
        FieldReader().Read(*member, value);
    }
}

// A missing list counts as an empty one, so callers can loop without a check.
std::vector<DataNode> ElementsOf(const DataNode& node, std::string_view key) {
    const auto list = node.Find(key);
    return list ? list->Elements() : std::vector<DataNode>();
}

AnimatorState ReadState(const DataNode& node, const AnimatorController& controller) {
    static constexpr std::string_view Keys[] = {"name", "clip",  "clips",         "blendParameter",
                                                "loop", "speed", "speedParameter"};
    FieldReader::RefuseUnknownKeys(node, Keys);
    const auto parameter = [&](std::string_view key) {
        const auto name = node.Find(key);
        // A missing key gives no parameter, but a key with an undeclared name is an error and not
        // treated as missing.
        return name ? std::optional(Resolve(controller.Parameters, *name, name->AsString())) : std::nullopt;
    };
    AnimatorState state{.Name = node["name"].AsString(),
                        .BlendParameter = parameter("blendParameter"),
                        .SpeedParameter = parameter("speedParameter")};
    ReadOptional(node, "loop", state.Loop);
    ReadOptional(node, "speed", state.Speed);
    ReadOptional(node, "clips", state.Clips);
    if (state.Clips.empty()) {
        // Without a filled "clips", a single clip is used. It starts with the state's own name and
        // is overwritten if "clip" is present, so a state with just the name "Walk" plays the clip
        // "Walk". When "clips" has entries, "clip" is not read.
        ReadOptional(node, "clip", state.Clips.emplace_back(state.Name));
    }
    return state;
}

/// "Walk", "!Walk", or a comparison with a number such as "CookType == 1".
AnimatorCondition ReadCondition(const DataNode& node, const AnimatorController& controller) {
    // The spaces belong to the signs, so "CookType==1" matches none of them and is looked up whole
    // as a parameter name.
    static constexpr std::pair<std::string_view, Comparison> Signs[] = {{" == ", Comparison::Equal},
                                                                        {" != ", Comparison::NotEqual},
                                                                        {" < ", Comparison::Less},
                                                                        {" > ", Comparison::Greater}};
    const std::string_view text = node.AsString();
    for (const auto& [sign, test] : Signs) {
        if (const auto place = text.find(sign); place != std::string_view::npos) {
            AnimatorCondition condition{Resolve(controller.Parameters, node, text.substr(0, place)), test};
            // In "CookType == 1" the sign is found at 8 and is 4 long, so the number starts at 12.
            // Comparing the end with that of the text refuses leftovers such as "1x", which
            // from_chars alone would accept as 1.
            const auto [end, error] = std::from_chars(text.begin() + place + sign.size(), text.end(), condition.Value);
            if (error != std::errc() || end != text.end()) {
                node.Fail("expected a number after the comparison");
            }
            return condition;
        }
    }
    // The condition's Value stays 0, so "Walk" means not equal to 0 and "!Walk" equal to 0. This
    // fits triggers and booleans, which are stored as 1 or 0.
    const bool negated = text.starts_with('!');
    return {Resolve(controller.Parameters, node, text.substr(negated ? 1 : 0)),
            negated ? Comparison::Equal : Comparison::NotEqual};
}

AnimatorTransition ReadTransition(const DataNode& node, const AnimatorController& controller) {
    static constexpr std::string_view Keys[] = {"from", "to", "when", "atEnd", "fade"};
    FieldReader::RefuseUnknownKeys(node, Keys);
    // Looks among the states already loaded, so all of them must be in place before the first
    // transition is read.
    AnimatorTransition transition{.To = Resolve(controller.States, node["to"], node["to"].AsString())};
    for (const DataNode& state : ElementsOf(node, "from")) {
        transition.From.push_back(Resolve(controller.States, state, state.AsString()));
    }
    for (const DataNode& condition : ElementsOf(node, "when")) {
        transition.Conditions.push_back(ReadCondition(condition, controller));
    }
    ReadOptional(node, "atEnd", transition.AtEnd);
    ReadOptional(node, "fade", transition.FadeSeconds);
    return transition;
}

} // namespace

// The last line serves both equality tests: for a value of 2 against 1, the comparison is false,
// which agrees with NotEqual and gives true. Floats are compared exactly, which suits whole
// numbers and flags.
bool AnimatorCondition::HoldsFor(float value) const {
    if (Test == Comparison::Less || Test == Comparison::Greater) {
        return Test == Comparison::Less ? value < Value : value > Value;
    }
    return (value == Value) == (Test == Comparison::Equal);
}

bool AnimatorTransition::Leaves(int state) const {
    // Leaving out the target when From is empty stops such a transition from restarting its own
    // state over and over. A state listed in From explicitly may be the target itself, and then it
    // does restart.
    return From.empty() ? state != To : std::ranges::find(From, state) != From.end();
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& name) {
    static constexpr std::string_view Keys[] = {"parameters", "states", "transitions"};
    const DataNode data = Assets::ReadData("animators", name);
    FieldReader::RefuseUnknownKeys(data, Keys);

    auto controller = std::make_shared<AnimatorController>();
    controller->Name = name;
    if (const auto parameters = data.Find("parameters")) {
        // The position in this list becomes the parameter's index, which the Animator also uses
        // for its stored values.
        for (const auto& [parameter, type] : parameters->Members()) {
            controller->Parameters.push_back({parameter, FieldReader().As<AnimatorParameterType>(type)});
        }
    }
    for (const DataNode& state : data["states"].Elements()) {
        controller->States.push_back(ReadState(state, *controller));
    }
    // An Animator begins at state index 0, so an empty list would leave it with nothing to play.
    if (controller->States.empty()) {
        data["states"].Fail("there must be at least one");
    }
    // File order is kept because it is the priority: the Animator takes the first that applies.
    for (const DataNode& transition : ElementsOf(data, "transitions")) {
        controller->Transitions.push_back(ReadTransition(transition, *controller));
    }
    return controller;
}

// Throws instead of passing on -1, so the Animator can use the result directly as an index.
int AnimatorController::ParameterIndex(std::string_view name) const {
    const int index = IndexOf(Parameters, name);
    if (index < 0) {
        throw ContentException("animators/{}.json has no parameter \"{}\"", Name, name);
    }
    return index;
}

int AnimatorController::StateIndex(std::string_view name) const {
    const int index = IndexOf(States, name);
    if (index < 0) {
        throw ContentException("animators/{}.json has no state \"{}\"", Name, name);
    }
    return index;
}

} // namespace Engine
