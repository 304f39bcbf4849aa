#include "app/errors/unknown_exception_processor.h"

#include "services/localization/localization_manager.h"
#include "services/restart/game_restarter.h"
#include "ui/framework/view_builder_manager.h"
#include "ui/screens/system/dialog_system_error.h"

namespace AppSystems {

void UnknownExceptionProcessor::ProcessException(std::exception_ptr error, Finished /*onProcessingFinished*/) {
    // All of it, trace and all: the dialog scrolls what does not fit.
    _viewBuilder.ShowSystemError(_localization.GetLabel("System_UnknownError_Title"), Engine::MessageOf(error),
                                 _localization.GetLabel("System_Restart_Button"),
                                 [] { GameRestarter::Restart(GameRestartReason::UnknownException); });
}

} // namespace AppSystems
