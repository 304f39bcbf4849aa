/*
 * Logs each error under the last dotted part of its type name, then reports at once without
 * interrupting the chain.
 */
#include "core/errors/log_exception_processor.h"

#include "core/logging/logger.h"
#include "engine/base/exception.h"

namespace Core {

void LogExceptionProcessor::ProcessException(std::exception_ptr error, Finished onProcessingFinished) {
    const std::string qualified = Engine::TypeNameOf(error);
    // Without a dot, `npos + 1` wraps to 0 and the whole name is kept.
    const std::string shortName = qualified.substr(qualified.rfind('.') + 1);
    Logger::For<LogExceptionProcessor>().Error(error, "{exceptionType} occured", shortName);
    onProcessingFinished({});
}

} // namespace Core
