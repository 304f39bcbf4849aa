/*
 * Hands SpreadSheetId to the desktop unchanged, so it must be a complete address.
 */
#include "services/localization/localization_settings.h"

#include "engine/system/desktop.h"

namespace AppSystems {

void LocalizationSettings::OpenSpreadSheet() const {
    Engine::Desktop::OpenUrl(SpreadSheetId);
}

} // namespace AppSystems
