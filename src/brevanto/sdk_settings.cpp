/*
 * Reads the settings and lists the service addresses in the order in which they are tried.
 */
#include "brevanto/sdk_settings.h"

#include "engine/assets/field_reader.h"

namespace Brevanto {

std::vector<std::string> ServiceAddresses::InOrder() const {
    std::vector<std::string> addresses;
    for (const std::string& address : {Primary, Fallback}) {
        // If both are empty so is the list, which NetworkManager takes as having no service.
        if (!address.empty()) {
            // WebHelper joins address and target directly, so the slash is needed.
            addresses.push_back(address.ends_with('/') ? address : address + '/');
        }
    }
    return addresses;
}

BrevantoSDKSettings BrevantoSDKSettings::Load(std::string_view resource) {
    const Engine::DataNode asset = Engine::Assets::ReadData("settings", resource);
    return Engine::FieldReader().As<BrevantoSDKSettings>(asset["BrevantoSDKSettings"]);
}

} // namespace Brevanto
