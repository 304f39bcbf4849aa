/*
 * Sends errors through a handler with two recording processors and compares the trace of who saw
 * which error. A processor gets an error together with a report to call when it has finished;
 * until that call the chain and later errors wait.
 */
#include "core/errors/error_handler.h"

#include <gmock/gmock.h>

namespace Core {
namespace {

/// Notes each error. By the error's text it throws, interrupts the chain, or holds its report back.
struct Processor : IExceptionProcessor {
    Processor(std::string name, std::string& trace) : Name(std::move(name)), Trace(trace) {}

    void ProcessException(std::exception_ptr error, Finished finished) override {
        const std::string text = Engine::MessageOf(error);
        Trace += Name + ":" + text + " ";
        if (text == "hold" || text == "throw") {
            HeldReport = finished;
        } else {
            finished({.Interrupt = text == "interrupt"});
        }
        if (text == "throw") {
            throw Engine::Exception("The processor failed");
        }
    }

    std::string Name;
    std::string& Trace;
    Finished HeldReport;
};

class ErrorHandling : public testing::Test {
protected:
    ErrorHandling() {
        // Registered with the higher number first, so a trace that starts with 1 proves sorting by
        // priority.
        _handler.RegisterProcessor(_second, 30);
        _handler.RegisterProcessor(_first, 1);
    }

    void Raise(const std::string& text) { _handler.Process(std::make_exception_ptr(Engine::Exception(text))); }

    std::string _trace;
    std::shared_ptr<Processor> _first = std::make_shared<Processor>("1", _trace);
    std::shared_ptr<Processor> _second = std::make_shared<Processor>("30", _trace);
    ErrorHandler _handler;
};

TEST_F(ErrorHandling, ErrorsWaitTheirTurnAndFollowThePriorities) {
    Raise("hold");
    Raise("interrupt");
    Raise("plain");
    EXPECT_EQ(_trace, "1:hold ");
    // The field is emptied before the call, because the call runs the chain onward and may fill it
    // again. Once 30 reports too, both waiting errors run, and "interrupt" never gets to 30.
    std::exchange(_first->HeldReport, {})({});
    std::exchange(_second->HeldReport, {})({});
    EXPECT_EQ(_trace, "1:hold 30:hold 1:interrupt 1:plain 30:plain ");
}

TEST_F(ErrorHandling, AFailedProcessorDoesNotSwallowLaterErrors) {
    Raise("throw");
    // The throw has already ended that error's chain, so this late report must change nothing:
    // "30:throw" never appears.
    _first->HeldReport({});
    Raise("plain");
    EXPECT_EQ(_trace, "1:throw 1:plain 30:plain ");
}

TEST_F(ErrorHandling, RefusesARepeatedProcessorOrPriority) {
    EXPECT_THROW(_handler.RegisterProcessor(_first, 2), Engine::ArgumentException);
    EXPECT_THROW(_handler.RegisterProcessor(std::make_shared<Processor>("", _trace), 30), Engine::ArgumentException);
}

} // namespace
} // namespace Core
