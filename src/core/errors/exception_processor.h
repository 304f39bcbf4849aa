#pragma once

#include <exception>
#include <functional>

namespace Core {

struct ErroHandlingEventArgs {
    /// The processors after this one do not get the error.
    bool Interrupt = false;
};

/// One link of the `ErrorHandler`'s chain.
class IExceptionProcessor {
public:
    using Finished = std::function<void(ErroHandlingEventArgs)>;

    virtual ~IExceptionProcessor() = default;

    /// Calls `onProcessingFinished` at once or later; until then all further errors wait.
    virtual void ProcessException(std::exception_ptr error, Finished onProcessingFinished) = 0;
};

} // namespace Core
