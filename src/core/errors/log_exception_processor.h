#pragma once

#include "core/errors/exception_processor.h"

namespace Core {

/// Writes the error to the log and lets the chain go on.
class LogExceptionProcessor : public IExceptionProcessor {
public:
    void ProcessException(std::exception_ptr error, Finished onProcessingFinished) override;
};

} // namespace Core
