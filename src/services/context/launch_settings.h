#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace AppSystems {

/// What a developer chooses on the start screen. Only SkipTutorial has an effect; a release start takes the defaults.
struct LaunchSettings {
    bool UseTestId = false;
    std::string TestId;
    bool SkipTutorial = false;
    bool ForceLocalDefs = false;
    bool IgnoreSocialNetworks = false;
};
BOOST_DESCRIBE_STRUCT(LaunchSettings, (), (UseTestId, TestId, SkipTutorial, ForceLocalDefs, IgnoreSocialNetworks))

} // namespace AppSystems
