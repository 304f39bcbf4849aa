/*
 * Compares what the game has stored, in its JSON profile or among its preferences, with what a
 * script expects. Both checks first make sure that the value exists and then leave the comparison
 * to Holds, so they share the same relations.
 */
#include "playtest/stored_profile.h"

#include "engine/system/preferences.h"
#include "playtest/script.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

using nlohmann::json;

bool Holds(const json& left, const std::string& relation, const json& right) {
    if (relation == "==" || relation == "!=") {
        // One comparison serves both relations: for "!=" the right side is false, so the values
        // have to differ.
        return (left == right) == (relation == "==");
    }
    const std::map<std::string, bool> orderings{
        {"<", left < right}, {"<=", left <= right}, {">", left > right}, {">=", left >= right}};
    if (!orderings.contains(relation)) {
        throw UsageError("\"{}\" is not a comparison", relation);
    }
    // Orderings hold between numbers only. JSON would also order text or mixed types, but here "a"
    // < "b" comes out false.
    return left.is_number() && right.is_number() && orderings.at(relation);
}

} // namespace

std::string StoredProfile() {
    return Engine::Preferences::GetString("Profile");
}

void ExpectProfile(const std::string& pointer, const std::string& relation, const std::string& expected) {
    if (!json::accept(expected)) {
        throw UsageError("{} is not a JSON value", expected);
    }
    // Text that is not JSON gives a discarded value instead of an exception. No member is found in
    // it, so the step fails as if the place did not exist.
    const json profile = json::parse(StoredProfile(), nullptr, false);
    const json::json_pointer place(pointer);
    if (!profile.contains(place)) {
        throw StepFailure("the stored profile has no {}", pointer);
    }
    if (!Holds(profile.at(place), relation, json::parse(expected))) {
        throw StepFailure("{} is {}", pointer, profile.at(place).dump());
    }
}

void ExpectPreference(const std::string& key, const std::string& relation, double expected) {
    if (!Engine::Preferences::HasKey(key)) {
        throw StepFailure("the preferences have no {}", key);
    }
    const float value = Engine::Preferences::GetFloat(key);
    // Narrowed because the stored value is a float: 0.1 as a double is not equal to 0.1 as a
    // float.
    if (!Holds(value, relation, static_cast<float>(expected))) {
        throw StepFailure("{} is {}", key, value);
    }
}

} // namespace Playtest
