#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Brevanto {

/// What the publisher issues for an application. The secrets have no built-in value and must never be logged.
struct BrevantoSDKSettings {
    std::string ApplicationSecretProd;
    std::string ApplicationSecretStage;
    std::string ApplicationBundleId;
    /// The largest batch of events that is posted at once.
    int EventQueueSize = 100;
};
BOOST_DESCRIBE_STRUCT(BrevantoSDKSettings, (),
                      (ApplicationSecretProd, ApplicationSecretStage, ApplicationBundleId, EventQueueSize))

} // namespace Brevanto
