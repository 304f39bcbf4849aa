#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Brevanto {

/// A service's own base address, and that of its copy on a content-delivery network. Either may be empty.
struct ServiceAddresses {
    /// Those that are set, in the order in which they are tried, each ending with a slash.
    std::vector<std::string> InOrder() const;

    std::string Primary;
    std::string Fallback;
};
BOOST_DESCRIBE_STRUCT(ServiceAddresses, (), (Primary, Fallback))

/// What the publisher issues for an application. The secrets have no built-in value and must never be logged.
struct BrevantoSDKSettings {
    /// The member "BrevantoSDKSettings" of the settings resource of that name.
    static BrevantoSDKSettings Load(std::string_view resource = "BrevantoSDKSettings");

    std::string ApplicationSecretProd;
    std::string ApplicationSecretStage;
    std::string ApplicationBundleId;
    /// The largest batch of events that is posted at once.
    int EventQueueSize = 100;

    /// Without one the SDK makes no request of any kind.
    ServiceAddresses EventService;
    ServiceAddresses ConfigService;
    ServiceAddresses SegmentationService;
    std::string UpdateService;
};
BOOST_DESCRIBE_STRUCT(BrevantoSDKSettings, (),
                      (ApplicationSecretProd, ApplicationSecretStage, ApplicationBundleId, EventQueueSize, EventService,
                       ConfigService, SegmentationService, UpdateService))

/// The application that the SDK is built into.
struct ApplicationIdentity {
    std::string BundleId;
    std::string Version;
};

} // namespace Brevanto
