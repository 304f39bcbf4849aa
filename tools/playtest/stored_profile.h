#pragma once

#include <string>

namespace Playtest {

std::string StoredProfile();

/// Fails the step unless the value at the JSON pointer stands in that relation to the JSON value.
void ExpectProfile(const std::string& pointer, const std::string& relation, const std::string& expected);
/// The same for a fractional number among the preferences.
void ExpectPreference(const std::string& key, const std::string& relation, double expected);

} // namespace Playtest
