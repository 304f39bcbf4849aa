#pragma once

#include "core/errors/exception_processor.h"

namespace Ui {
class ViewBuilderManager;
}

namespace AppSystems {

class LocalizationManager;

/// The last resort: shows the error, with a button that restarts the game. It never reports that it has finished, so
/// that no further error is shown on top.
class UnknownExceptionProcessor final : public Core::IExceptionProcessor {
public:
    UnknownExceptionProcessor(Ui::ViewBuilderManager& viewBuilder, const LocalizationManager& localization)
        : _viewBuilder(viewBuilder), _localization(localization) {}

    void ProcessException(std::exception_ptr error, Finished onProcessingFinished) override;

private:
    Ui::ViewBuilderManager& _viewBuilder;
    const LocalizationManager& _localization;
};

} // namespace AppSystems
